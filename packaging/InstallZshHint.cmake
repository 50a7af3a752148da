# Install step after the zsh completion; takes trq61_zsh_dir, where it went. zsh finds
# completions only in the folders of its fpath: the system's are there, a prefix of the user's
# own (~/.local) is not, so the install says how to add it, as it does for the udev rule.

find_program(trq61_zsh zsh)
if(trq61_zsh)
  execute_process(COMMAND "${trq61_zsh}" -fc "print -rl -- \$fpath"
                  OUTPUT_VARIABLE trq61_fpath OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(REPLACE "\n" ";" trq61_fpath "${trq61_fpath}")
  list(FIND trq61_fpath "${trq61_zsh_dir}" trq61_searched)
  if(trq61_searched EQUAL -1)
    message(NOTICE
      "zsh does not look in ${trq61_zsh_dir} for completions. To complete trq61ctl in zsh, "
      "add this line to ~/.zshrc, before compinit:\n"
      "  fpath=(${trq61_zsh_dir} $fpath)")
  endif()
endif()
