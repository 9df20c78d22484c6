/* ============================================================
   Mouse Cursor file CROSS.C for TCXL version 6.0 and above
       Created by VEK - Pointer Forge, version 2.00
         Pointer Forge is copyright (C) its maker.
                       All rights reserved.
       TCXL is copyright (C) its maker.
                       All rights reserved.
   ============================================================ */
#include <TCXLmou.h>

MouPtrT cursorCROSS = {
   7, 7,
  {0xfc7f,0xfc7f,0xfc7f,0xfc7f,0xfc7f,0xfc7f,0x1,0x101,
   0x1,0xfc7f,0xfc7f,0xfc7f,0xfc7f,0xfc7f,0xfc7f,0xffff,
   0x0,0x100,0x100,0x100,0x100,0x100,0x100,0x7efc,
   0x100,0x100,0x100,0x100,0x100,0x100,0x0,0x0}
   };
