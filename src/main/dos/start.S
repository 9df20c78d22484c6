# Start-up of a .COM program: DOS jumps here with CS = DS = ES = SS and the stack
# at the top of the 64 KiB segment.
        .code16gcc
        .section .text.start, "ax"
        .globl _start
_start:
        movzwl  %sp, %esp               # the upper half of ESP is not defined at entry
        cld
        movl    $__bss_start, %edi      # DOS does not clear the image's .bss
        movl    $__bss_end, %ecx        # (the string op uses EDI and ECX here)
        subl    %edi, %ecx
        xorb    %al, %al
        rep stosb
        calll   dosStart                # returns the exit status in AL
        movb    $0x4c, %ah
        int     $0x21

        .section .note.GNU-stack, "", @progbits
