#pragma once

class QLineEdit;

namespace trq::app::editor {

// Makes `field` a password field, whose characters assistive technology never learns. Qt's line
// edit tells a screen reader the text typed, deleted or set in its text-changed events whatever
// its echo mode, and a screen reader speaks them: the events of every line edit that does not
// echo its text carry the field's mask character instead, one for each character (nothing for a
// field that shows nothing).
void makePasswordField(QLineEdit& field);

}  // namespace trq::app::editor
