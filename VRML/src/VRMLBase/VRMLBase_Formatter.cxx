/*
 * Turns a document into VRML text by walking its nodes depth first. Format resets the names and
 * the count, writes the header and meta lines and hands the root to Paste, which finds the driver
 * of the node's type, names the node and lets the driver write the body. Drivers receive the
 * formatter itself, so nested nodes can come back through Paste. Stream, indentation and name
 * tables are shared by the whole walk.
 */
#include <VRMLBase_Formatter.hxx>

#include <X3DBase_PortableName.hxx>
#include <X3DBase_SceneGraph.hxx>
#include <X3DGrouping_X3DGroupingNode.hxx>

#include <algorithm>

namespace velto {
namespace internal {

VRMLBase_Formatter::VRMLBase_Formatter (std::ostream& theStream) : myStream (theStream)
{
}

void VRMLBase_Formatter::Format (const opencascade::handle<X3DBase_Document>& theDocument)
{
    myNames.clear();
    myUsedNames.clear();
    myKeep.clear();
    myCount = 0;
    myIsCanceled = false;
    if (theDocument.IsNull()) {
        return;
    }
    myStream << "#VRML V2.0 utf8\n";
    for (const auto& anItem : theDocument->MetaItems()) {
        // A line break would end the comment and leave the rest to be read
        // as nodes.
        std::string aLine = "# META " + QuotedString (anItem.Name.Data()) + " " + QuotedString (anItem.Content.Data());
        std::replace_if (aLine.begin(), aLine.end(), [] (char theChar) { return theChar == '\n' || theChar == '\r'; }, ' ');
        myStream << aLine << '\n';
    }
    if (theDocument->SceneGraph()) {
        Paste (theDocument->SceneGraph()->Root(), nullptr);
    }
}

void VRMLBase_Formatter::Paste (const opencascade::handle<X3DCore_X3DNode>& theNode, const char* theField)
{
    if (theNode.IsNull() || myIsCanceled) {
        return;
    }
    if (Status && Status->WasCanceled()) {
        // The flag stays set until the next Format, so later Paste calls return at once while the
        // braces already open are still closed.
        myIsCanceled = true;
        return;
    }
    opencascade::handle<VRMLBase_WMDriver> aDriver;
    // Left before a number or name is used up, so no USE can refer to a node that was not written.
    if (!myDrivers.Find (theNode->DynamicType(), aDriver) || aDriver.IsNull()) {
        return;
    }
    std::string aLine;
    if (theField && *theField) {
        aLine = std::string (theField) + " ";
    }
    const auto aWritten = myNames.find (theNode.get());
    if (aWritten != myNames.end()) {
        aLine += "USE " + aWritten->second;
        FormatString (aLine.c_str(), nullptr, nullptr, 0);
        return;
    }
    ++myCount;
    // The name is registered before the driver runs: a node met again inside its own subtree
    // becomes a USE instead of endless recursion.
    aLine += "DEF " + RegisterName (theNode);
    FormatString (aLine.c_str(), aDriver->SaveType(), "{", 1);
    aDriver->Paste (theNode, *this, aLine);
    FormatString ("}", nullptr, nullptr, -1);
}

bool VRMLBase_Formatter::FormatString (const char* theFirst, const char* theSecond, const char* theThird, int theChange)
{
    // Only the sign of the change counts. At indentation 4 a closing brace first lowers it to 2,
    // in line with its DEF.
    if (theChange < 0) {
        myIndent = std::max (0, myIndent - 2);
    }
    // Only the blanks written stop at 80; myIndent counts on, so that closing braces still step
    // back evenly.
    std::string aLine (static_cast<size_t> (std::min (myIndent, 80)), ' ');
    if (theFirst) {
        aLine += theFirst;
    }
    if (theSecond) {
        aLine += ' ';
        aLine += theSecond;
    }
    if (theThird) {
        aLine += ' ';
        aLine += theThird;
    }
    aLine += '\n';
    myStream << aLine;
    if (theChange > 0) {
        myIndent += 2;
    }
    return myStream.good();
}

const std::string& VRMLBase_Formatter::RegisterName (const opencascade::handle<X3DCore_X3DNode>& theNode)
{
    // Uniqueness is decided on the names as written: "my part" and
    // "my_part" would otherwise both be written DEF my_part.
    const std::string anOwn (theNode->DEF().Data());
    // An unnamed node takes its running number: the third one written becomes "__3".
    const std::string aBase = anOwn.empty() ? "__" + std::to_string (myCount) : SanitizeName (anOwn);
    std::string       aName = aBase;
    // With "part" taken, the next "part" becomes "part_1" and the one after it "part_2".
    for (int i = 1; !myUsedNames.insert (aName).second; ++i) {
        aName = aBase + "_" + std::to_string (i);
    }
    // Names are found by address, so the handle keeps the node alive: a new node at a freed
    // address would be written as a USE of the old one.
    myKeep.emplace (theNode.get(), theNode);
    return myNames[theNode.get()] = aName;
}

std::string VRMLBase_Formatter::ValidUTF8 (const std::string& theText, const char* theReplacement)
{
    std::string aText;
    aText.reserve (theText.size());
    const size_t n = theText.size();
    for (size_t i = 0; i < n;) {
        const unsigned char c = static_cast<unsigned char> (theText[i]);
        if (c < 0x80) {
            aText += static_cast<char> (c);
            ++i;
            continue;
        }
        // Overlong forms, surrogates and code points above U+10FFFF are no
        // valid UTF-8 either: readers that decode them refuse the file.
        const size_t aLength = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        // Lead bytes C0 and C1 could only begin overlong forms, and those from F5 up lie beyond
        // U+10FFFF.
        bool         isValid = aLength != 0 && i + aLength <= n && c >= 0xC2 && c <= 0xF4;
        for (size_t k = 1; k < aLength && isValid; ++k) {
            isValid = (static_cast<unsigned char> (theText[i + k]) & 0xC0) == 0x80;
        }
        if (isValid && aLength >= 3) {
            const unsigned char d = static_cast<unsigned char> (theText[i + 1]);
            // The second byte decides the rest: ED A0 80 would be the surrogate U+D800 and is
            // refused, while ED 9F BF is U+D7FF and passes.
            isValid = !(c == 0xE0 && d < 0xA0) && !(c == 0xED && d >= 0xA0) && !(c == 0xF0 && d < 0x90) && !(c == 0xF4 && d >= 0x90);
        }
        if (isValid) {
            aText.append (theText, i, aLength);
            i += aLength;
        } else {
            aText += theReplacement;
            // Only one byte is skipped, so a valid character after a broken sequence survives: E2
            // 41 gives the replacement, then "A".
            ++i;
        }
    }
    return aText;
}

std::string VRMLBase_Formatter::SanitizeName (const std::string& theName)
{
    // Bytes of no valid UTF-8 are one character each, replaced alike.
    return X3DBase_PortableName::Of (ValidUTF8 (theName, "_"));
}

std::string VRMLBase_Formatter::QuotedString (const std::string& theText)
{
    // The file says "utf8": a byte of another encoding becomes U+FFFD.
    const std::string aValid = ValidUTF8 (theText, "\xEF\xBF\xBD");
    std::string       aText;
    aText.reserve (aValid.size() + 2);
    aText += '"';
    for (const char aChar : aValid) {
        if (aChar == '"' || aChar == '\\') {
            aText += '\\';
        }
        aText += aChar;
    }
    aText += '"';
    return aText;
}

} // namespace internal
} // namespace velto
