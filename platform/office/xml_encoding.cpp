#include "xml_encoding.h"

#include <QStringDecoder>
#include <string_view>

namespace ooxml {

namespace {

using namespace std::string_view_literals;

// Encodings told by a part's first bytes: a byte order mark, or '<' in 16 or
// 32-bit units. Checked in this order (UTF-32LE's mark begins as UTF-16LE's).
struct Mark {
    std::string_view prefix;
    pugi::xml_encoding encoding;
};
constexpr Mark marks[] = {
    {"\0\0\xFE\xFF"sv, pugi::encoding_utf32_be}, {"\xFF\xFE\0\0"sv, pugi::encoding_utf32_le},
    {"\xFE\xFF"sv, pugi::encoding_utf16_be},     {"\xFF\xFE"sv, pugi::encoding_utf16_le},
    {"\xEF\xBB\xBF"sv, pugi::encoding_utf8},     {"\0\0\0<"sv, pugi::encoding_utf32_be},
    {"<\0\0\0"sv, pugi::encoding_utf32_le},      {"\0<"sv, pugi::encoding_utf16_be},
    {"<\0"sv, pugi::encoding_utf16_le},
};

// The encoding the part's first bytes tell, or none: the bytes are then read
// a byte at a time, as its declaration says.
std::optional<pugi::xml_encoding> markedEncoding(const QByteArray& bytes) {
    const std::string_view start(bytes.constData(), static_cast<size_t>(bytes.size()));
    for (const Mark& mark : marks)
        if (start.starts_with(mark.prefix))
            return mark.encoding;
    return std::nullopt;
}

pugi::xml_node declarationOf(const pugi::xml_document& doc) {
    for (pugi::xml_node node : doc.children())
        if (node.type() == pugi::node_declaration)
            return node;
    return {};
}

// A byte-read part's declared encoding decodes its ASCII bytes as ASCII: the
// part was parsed from them. One that does not (UTF-16 declared over bytes
// without zeros) is not what the bytes are in.
bool readsAsciiAsAscii(const QByteArray& encoding) {
    static constexpr std::string_view probe = "<?xml version=\"1.0\"?><a b='c'>d&amp;</a>";
    QStringDecoder decoder(encoding.constData());
    const QString decoded = decoder(QByteArrayView(probe.data(), static_cast<qsizetype>(probe.size())));
    return decoded == QLatin1StringView(probe.data(), static_cast<qsizetype>(probe.size()));
}

// The parsed part now holds UTF-8, and says so at its start.
void declareUtf8(pugi::xml_document& doc) {
    pugi::xml_node declaration = declarationOf(doc);
    if (!declaration)
        return;
    pugi::xml_attribute encoding = declaration.attribute("encoding");
    if (encoding && qstricmp(encoding.value(), "UTF-8") != 0)
        encoding.set_value("UTF-8");
    // A reader takes a declaration only as the document's very first thing.
    if (declaration.previous_sibling())
        doc.prepend_move(declaration);
}

} // namespace

pugi::xml_parse_result loadPart(pugi::xml_document& doc, const QByteArray& bytes, unsigned options) {
    const auto load = [&](const QByteArray& xml, pugi::xml_encoding encoding) {
        doc.reset();
        return doc.load_buffer(xml.constData(), static_cast<size_t>(xml.size()), options, encoding);
    };
    if (const std::optional<pugi::xml_encoding> marked = markedEncoding(bytes)) {
        const pugi::xml_parse_result result = load(bytes, *marked);
        if (result)
            declareUtf8(doc);
        return result;
    }
    // Read a byte at a time first: the markup of every such encoding is ASCII,
    // so the declaration is read whatever the encoding of the text.
    const pugi::xml_parse_result result = load(bytes, pugi::encoding_utf8);
    if (!result)
        return result;
    const QByteArray declared = declarationOf(doc).attribute("encoding").value();
    const std::optional<QStringConverter::Encoding> known =
        QStringConverter::encodingForName(declared.constData());
    if (declared.isEmpty() || known == QStringConverter::Utf8) {
        declareUtf8(doc);
        return result;
    }
    if (!QStringDecoder(declared.constData()).isValid())
        return result; // kept as its bytes, under its own declaration
    if (!readsAsciiAsAscii(declared)) {
        declareUtf8(doc);
        return result;
    }
    QStringDecoder decoder(declared.constData());
    const pugi::xml_parse_result decoded = load(QString(decoder(bytes)).toUtf8(), pugi::encoding_utf8);
    if (decoded)
        declareUtf8(doc);
    return decoded;
}

} // namespace ooxml
