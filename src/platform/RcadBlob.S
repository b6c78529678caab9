/* The built-in resource table, painted by tools/assetgen at build time and
   embedded as it is. The build passes its path as RCAD_BLOB_PATH. */
    .section .rodata.vantrel_rcad, "a", @progbits
    .balign 16
    .globl vantrel_rcad_table
    .type vantrel_rcad_table, @object
vantrel_rcad_table:
    .incbin RCAD_BLOB_PATH
    .globl vantrel_rcad_table_end
vantrel_rcad_table_end:
    .byte 0
    .size vantrel_rcad_table, vantrel_rcad_table_end - vantrel_rcad_table

    .section .note.GNU-stack, "", @progbits
