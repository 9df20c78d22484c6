/* ============================================================
   Mouse Cursor file HAND.C for TCXL version 6.0 and above
       Created by VEK - Pointer Forge, version 2.00
         Pointer Forge is copyright (C) its maker.
                       All rights reserved.
       TCXL is copyright (C) its maker.
                       All rights reserved.
   ============================================================ */
#include <TCXLmou.h>

MouPtrT cursorHAND = {
   5, 0,
  {0xf3ff,0xe1ff,0xe1ff,0xe1ff,0xe07f,0xe00f,0xe003,0x1,
   0x1,0x1,0x8001,0xc001,0xc003,0xe003,0xf007,0xf007,
   0x0,0xc00,0xc00,0xc00,0xc00,0xd80,0xdb0,0xdb4,
   0x6ff4,0x7ffc,0x3ffc,0x1ffc,0x1ff8,0xff8,0x7f0,0x0}
   };
