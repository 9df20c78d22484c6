/* A stand-in for the library's mouse header: just the pointer type that the
   generated sources initialise. */
#ifndef TCXLMOU_H
#define TCXLMOU_H

typedef struct {
  int hotX;
  int hotY;
  unsigned short masks[32];
} MouPtrT;

#endif
