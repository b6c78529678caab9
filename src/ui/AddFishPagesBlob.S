/* The Add/Delete Fish dialog's six page pictures, rendered by tools/fishpages
   at build time and embedded as they are. The build passes their path as
   ADDFISH_PAGES_PATH. */
    .section .rodata.vantrel_addfish_pages, "a", @progbits
    .balign 16
    .globl vantrel_addfish_pages
    .type vantrel_addfish_pages, @object
vantrel_addfish_pages:
    .incbin ADDFISH_PAGES_PATH
    .globl vantrel_addfish_pages_end
vantrel_addfish_pages_end:
    .byte 0
    .size vantrel_addfish_pages, vantrel_addfish_pages_end - vantrel_addfish_pages

    .section .note.GNU-stack, "", @progbits
