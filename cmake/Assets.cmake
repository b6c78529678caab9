# Placeholder until the asset generator lands: no built-in assets.
add_library(vantrel_assets INTERFACE)
