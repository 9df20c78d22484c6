/* ============================================================
   Mouse Cursor file ARROW.C for TCXL version 6.0 and above
       Created by VEK - Pointer Forge, version 2.00
         Pointer Forge is copyright (C) its maker.
                       All rights reserved.
       TCXL is copyright (C) its maker.
                       All rights reserved.
   ============================================================ */
#include <TCXLmou.h>

MouPtrT cursorARROW = {
   0, 0,
  {0x3fff,0x1fff,0xfff,0x7ff,0x3ff,0x1ff,0xff,0x7f,
   0x3f,0x1f,0x1ff,0x10ff,0x30ff,0xf87f,0xf87f,0xfcff,
   0x0,0x4000,0x6000,0x7000,0x7800,0x7c00,0x7e00,0x7f00,
   0x7f80,0x7c00,0x6c00,0x4600,0x600,0x300,0x300,0x0}
   };
