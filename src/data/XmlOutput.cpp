// XmlOutput: document building and range-checked numbers.
#include "data/XmlOutput.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "data/ValueForms.h"

namespace pellmark {

pugi::xml_node XmlOutput::AddRoot(const char* name) {
    return m_document.append_child(name);
}

pugi::xml_node XmlOutput::AddText(pugi::xml_node parent, const char* name, std::string_view text) {
    pugi::xml_node element = parent.append_child(name);
    element.append_child(pugi::node_pcdata).set_value(std::string(text).c_str());
    return element;
}

pugi::xml_node XmlOutput::AddInt(pugi::xml_node parent, const char* name, long long value) {
    if (value < kSmallestStoredInt || value > kLargestStoredInt) {
        throw std::out_of_range(std::string("cannot store <") + name + "> " +
                                std::to_string(value) + ": outside -32768 to 32767");
    }
    return AddText(parent, name, std::to_string(value));
}

pugi::xml_node XmlOutput::AddWholeNumber(pugi::xml_node parent, const char* name, float value) {
    if (std::floor(value) != value) {  // NaN lands here; infinities fail the range check below
        char text[32];
        std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
        throw std::out_of_range(std::string("cannot store <") + name + "> " + text +
                                ": not a whole number");
    }
    return AddInt(parent, name, static_cast<long long>(std::max(-1e9f, std::min(value, 1e9f))));
}

pugi::xml_node XmlOutput::AddEnumeratorName(pugi::xml_node parent, const char* name,
                                            const char* enumeratorName, long long value) {
    if (*enumeratorName == '\0') {
        throw std::out_of_range(std::string("cannot store <") + name + "> " +
                                std::to_string(value) + ": no such enumerator");
    }
    return AddText(parent, name, enumeratorName);
}

// pugixml would indent the element children of an element that also holds text, which puts
// white space into that text; such an element is written on one line instead, as XML writers
// usually do with mixed content.
std::string XmlOutput::ToString() const {
    // pugixml's writer into a string rather than a string stream, which would bring the C++
    // library's locale machinery into the web build.
    struct Appender : pugi::xml_writer {
        std::string text;
        void write(const void* data, size_t size) override {
            text.append(static_cast<const char*>(data), size);
        }
    } out;
    const pugi::xml_node root = m_document.document_element();
    out.text = std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<") + root.name() + ">\n";
    for (const pugi::xml_node child : root.children()) {
        const bool mixed = child.find_child([](pugi::xml_node n) {
            return n.type() == pugi::node_pcdata;
        }) && child.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; });
        if (mixed) {
            out.text += "  ";
            child.print(out, "", pugi::format_raw, pugi::encoding_utf8);
            out.text += '\n';
        } else {
            child.print(out, "  ", pugi::format_indent, pugi::encoding_utf8, 1);
        }
    }
    out.text += std::string("</") + root.name() + ">\n";
    return out.text;
}

}  // namespace pellmark
