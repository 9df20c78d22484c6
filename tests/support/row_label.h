// Names each row of a parameterised table after its `label`, so that test
// names stay short and printable whatever bytes the row holds.
#ifndef VEK2C_TESTS_SUPPORT_ROW_LABEL_H
#define VEK2C_TESTS_SUPPORT_ROW_LABEL_H

#include <gtest/gtest.h>

#include <string>

struct RowLabel {
  template <typename Row>
  std::string operator()(const testing::TestParamInfo<Row>& info) const {
    return info.param.label;
  }
};

#endif  // VEK2C_TESTS_SUPPORT_ROW_LABEL_H
