/* The Settings dialog's thumbnails of the built-in backgrounds, shrunk by
   tools/assetgen at build time and embedded as they are. The build passes
   their path as SETTINGS_THUMBS_PATH. */
    .section .rodata.vantrel_settings_thumbs, "a", @progbits
    .balign 16
    .globl vantrel_settings_thumbs
    .type vantrel_settings_thumbs, @object
vantrel_settings_thumbs:
    .incbin SETTINGS_THUMBS_PATH
    .globl vantrel_settings_thumbs_end
vantrel_settings_thumbs_end:
    .byte 0
    .size vantrel_settings_thumbs, vantrel_settings_thumbs_end - vantrel_settings_thumbs

    .section .note.GNU-stack, "", @progbits
