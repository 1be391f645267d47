#ifndef _X3DXmlTestTools_HeaderFile
#define _X3DXmlTestTools_HeaderFile

// Shared helpers of the X3D XML tests: writing nodes and documents to XML
// text through the kernel's DOM and reading them back.

#include <X3DBase_Document.hxx>
#include <X3DCore_X3DNode.hxx>
#include <X3DXml_Persistent.hxx>
#include <X3DXml_RMapper.hxx>
#include <X3DXml_WMapper.hxx>

#include <Base_Logger.hxx>
#include <Base_LoggerAppender.hxx>
#include <Base_LoggerAppenderImpl.hxx>
#include <Base_UTF16String.hxx>

#include <LDOMParser.hxx>
#include <LDOM_Document.hxx>
#include <LDOM_Element.hxx>
#include <LDOM_XmlWriter.hxx>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>

namespace velto {
namespace internal {
namespace X3DXmlTest {

//! Collects the messages logged while it lives (warnings and above).
class LogCollector : public velto::Base_LoggerAppender
{
public:
    LogCollector()
    : myLogger (velto::Base_Logger::GlobalInstance()),
      myPrevious (myLogger.GetLevel())
    {
        Construct (std::make_shared<velto::internal::Base_LoggerAppenderImpl> (this));
        myLogger.SetLevel (velto::Base_Logger::WARNING);
        myLogger.Register (*this);
    }

    ~LogCollector() override
    {
        myLogger.Unregister (*this);
        myLogger.SetLevel (myPrevious);
    }

    void Append (const unsigned short* theLine) override
    {
        std::lock_guard<std::mutex> aLock (myMutex);
        myText += velto::Base_UTF16String (theLine).ToUTF8().Data();
        myText += "\n";
    }

    std::string All()
    {
        std::lock_guard<std::mutex> aLock (myMutex);
        return myText;
    }

    bool Has (const std::string& thePart) { return All().find (thePart) != std::string::npos; }

private:
    velto::Base_Logger&       myLogger;
    velto::Base_Logger::Level myPrevious;
    std::mutex                myMutex;
    std::string               myText;
};

inline std::string Serialize (const LDOM_Document& theDocument)
{
    std::ostringstream aStream;
    LDOM_XmlWriter     aWriter ("UTF-8");
    aWriter.Write (aStream, theDocument);
    return aStream.str();
}

//! A whole document as XML text.
inline std::string WriteDocument (const opencascade::handle<X3DBase_Document>& theDocument,
                                  double theUnitCoef = 1000.0, bool theWriteTextures = false)
{
    opencascade::handle<X3DXml_WMapper> aMapper = new X3DXml_WMapper();
    aMapper->UnitCoef      = theUnitCoef;
    aMapper->WriteTextures = theWriteTextures;
    aMapper->Paste (theDocument);
    return Serialize (aMapper->Document());
}

//! Parses XML text; a null document when the text is not well-formed.
inline LDOM_Document Parse (const std::string& theText)
{
    LDOMParser         aParser;
    std::istringstream aStream (theText);
    if (aParser.parse (aStream)) {
        return LDOM_Document();
    }
    return aParser.getDocument();
}

//! Reads a whole document from XML text.
inline opencascade::handle<X3DBase_Document> ReadDocument (const std::string& theText, double theUnitCoef = 1000.0)
{
    const LDOM_Document aDocument = Parse (theText);
    if (aDocument.isNull()) {
        return nullptr;
    }
    opencascade::handle<X3DXml_RMapper> aMapper = new X3DXml_RMapper();
    aMapper->UnitCoef = theUnitCoef;
    aMapper->Paste (aDocument);
    return aMapper->Document();
}

//! The nodes written one after another under a "root" element, as text.
inline std::string WriteFragment (const std::vector<opencascade::handle<X3DCore_X3DNode>>& theNodes,
                                  double theUnitCoef = 1000.0, bool theWriteTextures = false)
{
    LDOM_Document aDocument = LDOM_Document::createDocument (LDOMString ("root"));
    opencascade::handle<X3DXml_WMapper> aMapper = new X3DXml_WMapper();
    aMapper->Init (aDocument);
    aMapper->UnitCoef      = theUnitCoef;
    aMapper->WriteTextures = theWriteTextures;
    for (const opencascade::handle<X3DCore_X3DNode>& aNode : theNodes) {
        X3DXml_Persistent anOut (aDocument.getDocumentElement());
        aMapper->Paste (aNode, anOut);
    }
    return Serialize (aDocument);
}

inline std::string WriteFragment (const opencascade::handle<X3DCore_X3DNode>& theNode, double theUnitCoef = 1000.0,
                                  bool theWriteTextures = false)
{
    return WriteFragment (std::vector<opencascade::handle<X3DCore_X3DNode>> { theNode }, theUnitCoef, theWriteTextures);
}

//! Reads every child element of the text's root element through one
//! mapper (so USE meets the DEFs before it); the last node read.
inline opencascade::handle<X3DCore_X3DNode> ReadFragment (const std::string& theText, double theUnitCoef = 1000.0,
                                                          std::vector<opencascade::handle<X3DCore_X3DNode>>* theAll = nullptr)
{
    const LDOM_Document aDocument = Parse (theText);
    if (aDocument.isNull()) {
        return nullptr;
    }
    opencascade::handle<X3DXml_RMapper> aMapper = new X3DXml_RMapper();
    aMapper->Init (nullptr);
    aMapper->UnitCoef = theUnitCoef;
    opencascade::handle<X3DCore_X3DNode> aLast;
    for (LDOM_Node aChild = aDocument.getDocumentElement().getFirstChild(); !aChild.isNull();
         aChild = aChild.getNextSibling()) {
        opencascade::handle<X3DCore_X3DNode> aNode;
        aMapper->Paste (aChild, aNode);
        if (!aNode.IsNull()) {
            aLast = aNode;
            if (theAll != nullptr) {
                theAll->push_back (aNode);
            }
        }
    }
    return aLast;
}

//! The first element named theName in document order, or null.
inline LDOM_Element Find (const LDOM_Element& theRoot, const char* theName)
{
    if (theRoot.isNull()) {
        return theRoot;
    }
    if (theRoot.getTagName().equals (LDOMString (theName))) {
        return theRoot;
    }
    for (LDOM_Node aChild = theRoot.getFirstChild(); !aChild.isNull(); aChild = aChild.getNextSibling()) {
        if (aChild.getNodeType() == LDOM_Node::ELEMENT_NODE) {
            const LDOM_Element aFound = Find (static_cast<const LDOM_Element&> (aChild), theName);
            if (!aFound.isNull()) {
                return aFound;
            }
        }
    }
    return LDOM_Element();
}

//! The attribute's text (an integer-form value as its decimal text); "<absent>" when missing.
inline std::string Attribute (const LDOM_Element& theElement, const char* theName)
{
    LDOM_Attr anAttr;
    if (theElement.isNull() || !X3DXml_RMapper::GetAttributeNode (theElement, LDOMString (theName), anAttr)) {
        return "<absent>";
    }
    const LDOMString aValue = anAttr.getValue();
    if (aValue.Type() == LDOMBasicString::LDOM_Integer) {
        int anInt = 0;
        aValue.GetInteger (anInt);
        return std::to_string (anInt);
    }
    return aValue.GetString() != nullptr ? aValue.GetString() : "";
}

//! Number of attributes of the element.
inline int AttributeCount (const LDOM_Element& theElement)
{
    return theElement.GetAttributesList().getLength();
}

//! Names of the child elements in order, blank-separated.
inline std::string ChildNames (const LDOM_Element& theElement)
{
    std::string aNames;
    for (LDOM_Node aChild = theElement.getFirstChild(); !aChild.isNull(); aChild = aChild.getNextSibling()) {
        if (aChild.getNodeType() == LDOM_Node::ELEMENT_NODE) {
            aNames += (aNames.empty() ? "" : " ");
            aNames += static_cast<const LDOM_Element&> (aChild).getTagName().GetString();
        }
    }
    return aNames;
}

//! Runs a shell command on a file written with theText; its exit status.
inline int RunOnFile (const std::string& theText, const std::string& thePath, const std::string& theCommand)
{
    {
        std::ofstream aFile (thePath, std::ios::binary);
        aFile << theText;
    }
    const std::string aCmd = theCommand + " '" + thePath + "' >/dev/null 2>'" + thePath + ".err'";
    return std::system (aCmd.c_str());
}

inline bool HasTool (const char* theName)
{
    const std::string aCmd = std::string ("command -v ") + theName + " >/dev/null 2>&1";
    return std::system (aCmd.c_str()) == 0;
}

} // namespace X3DXmlTest
} // namespace internal
} // namespace velto

#endif
