// XmlSource: parsing, required elements and attributes, and value conversion with located errors.
#include "data/XmlSource.h"

#include <algorithm>

#include "data/ValueForms.h"

namespace pellmark {
namespace {

// Reads one XML text into checked values and reports faults as DataFileError with the place they
// occur. A caller first runs Parse or ParseRoots into a document it owns, then passes nodes of
// that document to the Child and Attribute readers. The typed readers fetch the text, hand it to a
// ParseStored function and call Fail with the expected form when no value comes back. ParseRoots
// also keeps the fault and the elements it left open, which RequiredChild and ThrowIfCut consult
// afterwards.
constexpr const char* kIntForm = "a whole number from -32768 to 32767";
constexpr const char* kBoolForm = "true or false";
constexpr const char* kStateForm =
    "a level state (LOCKED, LOCKED_BUT_WITH_INFORMATION, OPEN or RESOLVED)";
constexpr const char* kRotationForm = "one of ROT_0, ROT_90, ROT_180, ROT_270";

std::string ElementName(pugi::xml_node element) {
    return std::string("<") + element.name() + ">";
}

}  // namespace

// The text is copied, so the caller's buffer may go away; Where and ElementsLeftOpen look into
// this copy after the parse.
XmlSource::XmlSource(std::string name, std::string_view text)
    : m_name(std::move(name)), m_text(text) {}

void XmlSource::Parse(pugi::xml_document& document) const {
    const pugi::xml_parse_result result =
        document.load_buffer(m_text.data(), m_text.size(), pugi::parse_default);
    if (!result) {
        // Drops the part of the tree built before the fault, so a caller that catches the error is
        // not left with half a document.
        document.reset();
        throw DataFileError(Where(result.offset) + ": not well-formed XML (" +
                            result.description() + ")");
    }
}

std::vector<pugi::xml_node> XmlSource::ParseRoots(pugi::xml_document& document,
                                                  const char* rootName) {
    // Node handles from an earlier call would dangle once load_buffer replaces the tree of the
    // same document.
    m_cutFault.clear();
    m_leftOpen.clear();
    // pugixml keeps the tree it built up to a fault.
    const pugi::xml_parse_result result =
        document.load_buffer(m_text.data(), m_text.size(), pugi::parse_default);
    if (!result) {
        m_cutFault = Where(result.offset) + ": not well-formed XML (" + result.description() + ")";
        m_leftOpen = ElementsLeftOpen(document);
    }
    std::vector<pugi::xml_node> roots = Descendants(document, rootName);
    // A file without it holds nothing we know; keeping it aside is safer than overwriting it.
    if (roots.empty()) {
        // The cut is reported first, since the element looked for may lie beyond it. With no
        // element in the document at all, Fail gets a null node and its message has no line.
        ThrowIfCut();
        Fail(document.document_element(),
             std::string("the file has no <") + rootName + "> element");
    }
    return roots;
}

void XmlSource::ThrowIfCut() const {
    if (!m_cutFault.empty()) {
        throw DataFileError(m_cutFault);
    }
}

// The last node of the tree and its ancestors are the ones the fault may have cut open. An
// element among them was closed when its end tag follows right after its last child (white
// space between is allowed).
std::vector<pugi::xml_node> XmlSource::ElementsLeftOpen(const pugi::xml_document& document) const {
    std::vector<pugi::xml_node> chain;
    pugi::xml_node last = document;
    // Goes down by last children only, because anything before them was finished when its next
    // sibling began.
    while (last.last_child()) {
        last = last.last_child();
        if (last.type() == pugi::node_element) {
            chain.push_back(last);
        }
    }
    // End tags come innermost first, so the chain has to be in that order for the walk below.
    std::reverse(chain.begin(), chain.end());
    // Only end tags and white space are passed over, which the parser would have taken too: the
    // walk cannot run past the fault.
    const std::string_view text(m_text);
    // Where the content of the innermost element ends, as far as the text shows.
    size_t at = std::string_view::npos;
    if (last.type() == pugi::node_element) {
        const size_t gt =
            text.find('>', static_cast<size_t>(std::max<std::ptrdiff_t>(last.offset_debug(), 0)));
        if (gt != std::string_view::npos && gt > 0 && text[gt - 1] == '/') {
            chain.erase(chain.begin());  // <name/> is whole
            at = gt + 1;
        } else if (gt != std::string_view::npos) {
            at = gt + 1;
        }
    } else if (last.type() == pugi::node_pcdata && last.offset_debug() >= 0) {
        // Text ends at the next '<', where the end tag of its element may begin. Without one,
        // everything in the chain counts as open.
        at = text.find('<', static_cast<size_t>(last.offset_debug()));
    }
    size_t closed = 0;
    // For <a><b>5</b><c>7</c> the chain is c, a. The walk starts at </c>, counts c as closed, then
    // meets the end of the text, so only a remains open.
    while (at != std::string_view::npos && closed < chain.size()) {
        at = text.find_first_not_of(" \t\r\n", at);
        const std::string endTag = std::string("</") + chain[closed].name();
        if (at == std::string_view::npos || text.substr(at, endTag.size()) != endTag) {
            break;
        }
        // Only the start of the tag was compared so far. For an element a, the text </ab> passes
        // that test and is turned away here, because b is not '>'.
        at = text.find_first_not_of(" \t\r\n", at + endTag.size());
        if (at == std::string_view::npos || text[at] != '>') {
            break;
        }
        ++at;
        ++closed;
    }
    chain.erase(chain.begin(), chain.begin() + static_cast<std::ptrdiff_t>(closed));
    return chain;
}

// Compares node handles, so only nodes of the document given to ParseRoots can match. After a
// parse without a fault the list is empty and the answer is false.
bool XmlSource::LeftOpen(pugi::xml_node element) const {
    return std::find(m_leftOpen.begin(), m_leftOpen.end(), element) != m_leftOpen.end();
}

void XmlSource::Fail(pugi::xml_node at, const std::string& problem) const {
    throw DataFileError(Where(at.offset_debug()) + ": " + problem);
}

// A child missing from an element that was cut open may lie past the fault, so the message blames
// the cut. A child that was itself cut open is refused even if its text looks valid: <x>12 may be
// the start of <x>123</x>. A child that was closed is accepted although its parent is open.
pugi::xml_node XmlSource::RequiredChild(pugi::xml_node parent, const char* name) const {
    const pugi::xml_node child = parent.child(name);
    if ((!child && LeftOpen(parent)) || (child && LeftOpen(child))) {
        Fail(child ? child : parent,
             (child ? ElementName(child) : ElementName(parent)) + " is cut short: " + m_cutFault);
    }
    if (!child) {
        Fail(parent, ElementName(parent) + " has no <" + name + "> element");
    }
    return child;
}

// The return type is deduced from the body, so this definition must stay above the methods that
// call it. The parser's result is tested for being present, not for being nonzero, so 0 and false
// pass.
template <class Parser>
auto XmlSource::ChildValue(pugi::xml_node parent, const char* name, Parser parse,
                           const char* expected) const {
    const pugi::xml_node child = RequiredChild(parent, name);
    const std::string text = Text(child);
    const auto value = parse(text);
    if (!value) {
        Fail(child, ElementName(child) + " holds \"" + text + "\", which is not " + expected);
    }
    return *value;
}

template <class Parser>
auto XmlSource::AttributeValue(pugi::xml_node element, const char* name, Parser parse,
                               const char* expected) const {
    const std::string text = AttributeText(element, name);
    const auto value = parse(text);
    if (!value) {
        Fail(element,
             ElementName(element) + " attribute " + name + "=\"" + text + "\" is not " + expected);
    }
    return *value;
}

int XmlSource::ChildInt(pugi::xml_node parent, const char* name) const {
    return ChildValue(parent, name, ParseStoredInt, kIntForm);
}

bool XmlSource::ChildBool(pugi::xml_node parent, const char* name) const {
    return ChildValue(parent, name, ParseStoredBool, kBoolForm);
}

LevelSaveDataState XmlSource::ChildState(pugi::xml_node parent, const char* name) const {
    return ChildValue(parent, name, ParseStoredState, kStateForm);
}

BlockRotation XmlSource::ChildRotation(pugi::xml_node parent, const char* name) const {
    return ChildValue(parent, name, ParseStoredRotation, kRotationForm);
}

// An empty element gives an empty string; only a missing or cut one throws.
std::string XmlSource::ChildText(pugi::xml_node parent, const char* name) const {
    return Text(RequiredChild(parent, name));
}

int XmlSource::AttributeInt(pugi::xml_node element, const char* name) const {
    return AttributeValue(element, name, ParseStoredInt, kIntForm);
}

bool XmlSource::AttributeBool(pugi::xml_node element, const char* name) const {
    return AttributeValue(element, name, ParseStoredBool, kBoolForm);
}

// An attribute that is present but empty gives an empty string, which the typed readers leave to
// their parser to judge.
std::string XmlSource::AttributeText(pugi::xml_node element, const char* name) const {
    const pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute) {
        Fail(element, ElementName(element) + " has no attribute " + name);
    }
    return attribute.value();
}

// Passing no name to Descendants yields nodes of every type, text among them. <t>ab<i>c</i>d</t>
// gives abcd.
std::string XmlSource::Text(pugi::xml_node element) {
    std::string text;
    for (const pugi::xml_node node : Descendants(element, nullptr)) {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
            text += node.value();
        }
    }
    return text;
}

// Walks the tree without recursion, so that deeply nested input cannot exhaust the stack.
std::vector<pugi::xml_node> XmlSource::Descendants(pugi::xml_node root, const char* name) {
    std::vector<pugi::xml_node> found;
    pugi::xml_node node = root.first_child();
    while (node && node != root) {
        if (name == nullptr ||
            (node.type() == pugi::node_element && std::string_view(node.name()) == name)) {
            found.push_back(node);
        }
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        // At a node without children, climbs to the nearest ancestor with a next sibling. The test
        // for root comes first, so the walk never strays into root's own siblings; arriving at
        // root ends the outer loop.
        while (node != root && !node.next_sibling()) {
            node = node.parent();
        }
        if (node != root) {
            node = node.next_sibling();
        }
    }
    return found;
}

std::string XmlSource::Where(std::ptrdiff_t offset) const {
    std::string where = "\"" + m_name + "\"";
    if (offset >= 0) {
        // A text that ends too early is reported one past its end: its last line is at fault.
        const auto end = m_text.begin() + static_cast<std::ptrdiff_t>(
                                              std::min(static_cast<size_t>(offset), m_text.size()));
        where += ", line " + std::to_string(1 + std::count(m_text.begin(), end, '\n'));
    }
    return where;
}

}  // namespace pellmark
