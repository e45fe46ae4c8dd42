#pragma once
// The encoding of a package's XML part, found as an XML reader finds it (a byte
// order mark, else the declaration's "encoding"), and the part parsed as the
// text it encodes.
#include <QByteArray>
#include <pugixml.hpp>

namespace ooxml {

// Parses the part's bytes into doc (emptied first) as the characters they
// encode, and leaves doc declared as what it serialises to as UTF-8: decoded
// parts under a declaration saying UTF-8, moved to the front where something
// stood before it; a part in an encoding no decoder here knows keeps its bytes,
// so it keeps its declaration too.
pugi::xml_parse_result loadPart(pugi::xml_document& doc, const QByteArray& bytes, unsigned options);

} // namespace ooxml
