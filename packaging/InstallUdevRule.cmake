# Install step of the udev rule; takes trq61_rule, trq61_rules_dir and trq61_data_dir.
# file(INSTALL) puts DESTDIR in front of its destination itself.

# Whether the folder, or the nearest one above it that exists, may be written.
function(trq61_writable folder result)
  while(NOT EXISTS "${folder}")
    get_filename_component(folder "${folder}" DIRECTORY)
  endwhile()
  execute_process(COMMAND test -w "${folder}" RESULT_VARIABLE status)
  if(status EQUAL 0)
    set(${result} TRUE PARENT_SCOPE)
  else()
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

get_filename_component(trq61_rule_name "${trq61_rule}" NAME)
trq61_writable("$ENV{DESTDIR}${trq61_rules_dir}" trq61_may_write)
if(trq61_may_write)
  file(INSTALL DESTINATION "${trq61_rules_dir}" TYPE FILE FILES "${trq61_rule}")
else()
  file(INSTALL DESTINATION "${trq61_data_dir}" TYPE FILE FILES "${trq61_rule}")
  set(trq61_install_rule "install -m 644 ${trq61_data_dir}/${trq61_rule_name} /etc/udev/rules.d/")
  # A fresh Debian has no sudo, only root's su.
  find_program(trq61_sudo sudo)
  if(trq61_sudo)
    set(trq61_as_root "sudo ${trq61_install_rule} && sudo udevadm control --reload && "
                      "sudo udevadm trigger")
  else()
    set(trq61_as_root "su -c '${trq61_install_rule} && udevadm control --reload && "
                      "udevadm trigger'")
  endif()
  string(CONCAT trq61_as_root ${trq61_as_root})
  message(NOTICE
    "The udev rule is not installed: ${trq61_rules_dir} is writable by root only. It gives the "
    "user at the desktop the TRQ61-7N's port at once, with no new login. To install it:\n"
    "  ${trq61_as_root}")
endif()
