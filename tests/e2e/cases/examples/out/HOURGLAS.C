/* ============================================================
   Mouse Cursor file HOURGLAS.C for TCXL version 6.0 and above
       Created by VEK - Pointer Forge, version 2.00
         Pointer Forge is copyright (C) its maker.
                       All rights reserved.
       TCXL is copyright (C) its maker.
                       All rights reserved.
   ============================================================ */
#include <TCXLmou.h>

MouPtrT cursorHOURGLAS = {
   7, 7,
  {0x3,0x3,0x8007,0x8007,0xc00f,0xe01f,0xf03f,0xf87f,
   0xf87f,0xf03f,0xe01f,0xc00f,0x8007,0x8007,0x3,0x3,
   0x0,0x7ff8,0x3ff0,0x2ab0,0x1560,0xac0,0x580,0x300,
   0x300,0x780,0xdc0,0x1de0,0x3af0,0x3570,0x7ff8,0x0}
   };
