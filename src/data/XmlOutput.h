// XmlOutput: builds one save file as an XML document and writes it out as indented text with the
// UTF-8 declaration. It refuses values that the readers would reject, so that a file the
// game writes can always be read back.
#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "foundation/Enums.h"

namespace pellmark {

class XmlOutput {
public:
    // The root element; call once.
    pugi::xml_node AddRoot(const char* name);

    // Appends <name>text</name> to `parent` and returns it.
    static pugi::xml_node AddText(pugi::xml_node parent, const char* name, std::string_view text);
    // Appends <name>decimal</name>; throws std::out_of_range when the value lies outside
    // -32768 … 32767 or, for a float, is not a whole number.
    static pugi::xml_node AddInt(pugi::xml_node parent, const char* name, long long value);
    static pugi::xml_node AddWholeNumber(pugi::xml_node parent, const char* name, float value);

    // Appends <name>enumerator name</name>, the name ToString gives the value; a value that has
    // none throws std::out_of_range.
    template <class Enum>
    static pugi::xml_node AddName(pugi::xml_node parent, const char* name, Enum value) {
        return AddEnumeratorName(parent, name, pellmark::ToString(value),
                                 static_cast<long long>(value));
    }

    std::string ToString() const;

private:
    // `enumeratorName` is the name of `value`, or empty when the value has none.
    static pugi::xml_node AddEnumeratorName(pugi::xml_node parent, const char* name,
                                            const char* enumeratorName, long long value);

    pugi::xml_document m_document;
};

}  // namespace pellmark
