# The start of a packed .COM program: moves itself and the packed image to
# the top of the segment, unpacks the image to 100h, where DOS loaded this,
# and starts it there as DOS would have. The packer fills in the two words.
        .code16
        .section .text.start, "ax"
        .globl _start
_start:
        jmp     1f
packedSize:
        .word   0                       # the packed image's bytes, after this code
codeSize:
        .word   0                       # this code's bytes
1:      cld
        movw    packedSize, %cx
        addw    codeSize, %cx           # CX: all of the file
        movw    %sp, %di
        subw    $0x200, %di             # room for the stack
        subw    %cx, %di
        andw    $0xfff0, %di            # DI: where it all goes
        movw    %di, %bx
        movw    $0x100, %si
        rep movsb
        leaw    (2f - _start)(%bx), %ax
        jmp     *%ax
2:      movw    %bx, %si
        addw    (codeSize - _start)(%bx), %si      # SI: the packed image
        movw    %si, %bp
        addw    (packedSize - _start)(%bx), %bp    # BP: its end
        movw    $0x100, %di
        # Each flag byte tells of the next eight items, from its lowest bit: 1, a
        # byte as it is; 0, a word of a distance less 1 (12 bits) and a length
        # less 3 (4 bits) of bytes that came before.
3:      cmpw    %bp, %si
        jae     6f
        lodsb
        movb    %al, %dl
        movb    $8, %dh
4:      cmpw    %bp, %si
        jae     6f
        shrb    %dl
        jnc     5f
        movsb
        jmp     7f
5:      lodsw
        movw    %ax, %cx
        shrw    $12, %cx
        addw    $3, %cx
        andw    $0x0fff, %ax
        incw    %ax
        pushw   %si
        movw    %di, %si
        subw    %ax, %si
        rep movsb
        popw    %si
7:      decb    %dh
        jnz     4b
        jmp     3b
6:      movw    $0x100, %ax
        jmp     *%ax

        .section .note.GNU-stack, "", @progbits
