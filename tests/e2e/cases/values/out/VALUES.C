/* ============================================================
   Mouse Cursor file VALUES.C for TCXL version 6.0 and above
       Created by VEK - Pointer Forge, version 2.00
         Pointer Forge is copyright (C) its maker.
                       All rights reserved.
       TCXL is copyright (C) its maker.
                       All rights reserved.
   ============================================================ */
#include <TCXLmou.h>

MouPtrT cursorVALUES = {
   -1, -2,
  {0xffff,0xffff,0x11,0x5,0x0,0x8000,0x8000,0x0,
   0xffff,0x9,0x1,0x2,0x3,0x4,0x5,0x6,
   0x7,0x8,0x9,0xa,0xb,0x3e8,0x7d0,0xbb8,
   0xfa0,0x1388,0x1770,0x1b58,0x1f40,0x2328,0x2710,0x2af8}
   };
