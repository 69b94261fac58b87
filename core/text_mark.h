#pragma once

// Marks a text a player sees, so that the translation tools collect it under `context`. The
// text itself stays the English source: ui/ looks its translation up with the same context
// where it shows the text, so nothing below ui/ needs the toolkit. A text with a name or a
// number in it is one whole template with %1, %2 ... where they go.
#define CW_TEXT(context, text) text
// The same for a text with %n, a count that picks the translation's plural form.
#define CW_COUNTED(context, text) text
