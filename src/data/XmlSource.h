// XmlSource: one XML text being read, with the name of the file or resource it came from, so
// that every fault it reports names that file, the line, the element and the value.
#pragma once

#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Enums.h"

namespace pellmark {

// A catalogue or save file that cannot be read: not well-formed, an element or attribute
// missing, or a value of the wrong form.
class DataFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class XmlSource {
public:
    // `name` is what error messages call the text: a file path or a resource path.
    XmlSource(std::string name, std::string_view text);

    const std::string& Name() const { return m_name; }

    // Parses the whole text into `document`; throws DataFileError when it is not well-formed.
    void Parse(pugi::xml_document& document) const;

    // Parses the text and returns every element named `rootName` at any depth, in document
    // order; throws DataFileError when there is none. A text that is not well-formed (a file
    // cut short, say) gives the part before the fault: elements that the fault cut open count
    // as damaged (RequiredChild throws for them), and ThrowIfCut reports the fault once the
    // whole part has been read.
    std::vector<pugi::xml_node> ParseRoots(pugi::xml_document& document, const char* rootName);
    // Throws the fault that ended the text early, if there was one.
    void ThrowIfCut() const;

    // Throws DataFileError naming the source, the line of `at` and the problem.
    [[noreturn]] void Fail(pugi::xml_node at, const std::string& problem) const;

    // The first child element of that name; throws when there is none, or when the fault that
    // cut the text short fell inside it.
    pugi::xml_node RequiredChild(pugi::xml_node parent, const char* name) const;

    // The value of the first child element of that name, which must exist and have that form.
    int ChildInt(pugi::xml_node parent, const char* name) const;
    bool ChildBool(pugi::xml_node parent, const char* name) const;
    LevelSaveDataState ChildState(pugi::xml_node parent, const char* name) const;
    BlockRotation ChildRotation(pugi::xml_node parent, const char* name) const;
    std::string ChildText(pugi::xml_node parent, const char* name) const;

    // The value of a required attribute.
    int AttributeInt(pugi::xml_node element, const char* name) const;
    bool AttributeBool(pugi::xml_node element, const char* name) const;
    std::string AttributeText(pugi::xml_node element, const char* name) const;

    // All text inside an element, its child elements' text included, in document order.
    static std::string Text(pugi::xml_node element);
    // Every element of that name below `root` (not `root` itself), in document order.
    static std::vector<pugi::xml_node> Descendants(pugi::xml_node root, const char* name);

private:
    template <class Parser>
    auto ChildValue(pugi::xml_node parent, const char* name, Parser parse,
                    const char* expected) const;
    template <class Parser>
    auto AttributeValue(pugi::xml_node element, const char* name, Parser parse,
                        const char* expected) const;
    std::string Where(std::ptrdiff_t offset) const;
    // After a parse that stopped at a fault: the elements still open there, innermost first.
    std::vector<pugi::xml_node> ElementsLeftOpen(const pugi::xml_document& document) const;
    bool LeftOpen(pugi::xml_node element) const;

    std::string m_name;
    std::string m_text;
    // The fault that ended a partial parse, and the elements it left open.
    std::string m_cutFault;
    std::vector<pugi::xml_node> m_leftOpen;
};

}  // namespace pellmark
