#ifndef _X3DXml_RMapper_HeaderFile
#define _X3DXml_RMapper_HeaderFile

#include <Base_DriverTable.hxx>
#include <Base_String.hxx>
#include <X3DXml_RMDriver.hxx>

#include <LDOMString.hxx>

#include <unordered_map>
#include <unordered_set>

class LDOM_Attr;
class LDOM_Document;
class LDOM_Element;
class LDOM_Node;

namespace velto {
namespace internal {

class X3DBase_Document;
class X3DCore_X3DNode;

//! Builds X3D nodes from the elements of an LDOM document in the XML
//! encoding of X3D 3.2: a whole document into an X3DBase_Document, or single
//! elements (the native XML format's polygonal geometry).
//!
//! The element's name selects the node type and its reader driver. An
//! element with "DEF" is remembered under that name; an element with "USE"
//! yields the node remembered before instead of a new one. Elements that
//! this layer does not read are skipped with a warning (once per name).
//!
//! Hostile input fails with a logged error instead of exhausting the stack:
//! elements nested deeper than MaxDepth() are refused, and the document (or
//! the fragment's result) is then null.
class VELTO_EXPORT X3DXml_RMapper : public Standard_Transient
{
public:
    //! Hashes a DOM string by its text; an integer-form string by its
    //! decimal text, so that it meets the same text in the other form.
    struct VELTO_EXPORT LDOMStringHash
    {
        size_t operator() (const LDOMBasicString& theString) const;
    };

    //! LDOMBasicString::equals.
    struct VELTO_EXPORT LDOMStringEqual
    {
        bool operator() (const LDOMBasicString& theLeft, const LDOMBasicString& theRight) const;
    };

public:
    X3DXml_RMapper();

    //! Reads the whole document; false (and a null Document()) when it
    //! could not be read.
    virtual bool Paste (const LDOM_Document& theDocument);

    //! Registers the reader drivers and their element names.
    virtual void InitDriverTable();

    //! Starts reading for theDocument (which may be null): forgets the DEF
    //! names read so far; fills the tables on the first call.
    void Init (const opencascade::handle<X3DBase_Document>& theDocument);

    //! Reads one element into theResult. A "USE" yields the node of the
    //! earlier "DEF"; an element without a driver leaves theResult as it was.
    void Paste (const LDOM_Element& theElement, opencascade::handle<X3DCore_X3DNode>& theResult);

    //! Reads an element node; other DOM nodes (comments, text) yield nothing.
    void Paste (const LDOM_Node& theNode, opencascade::handle<X3DCore_X3DNode>& theResult);

    //! The first attribute of theElement named theName.
    static bool GetAttributeNode (const LDOM_Element& theElement, const LDOMString& theName, LDOM_Attr& theResult);

    //! The document last given to Init.
    const opencascade::handle<X3DBase_Document>& Document() const { return myDocument; }

    //! True when the last document or top-level element read failed.
    bool HasFailed() const { return myHasFailed; }

    //! The deepest nesting of elements read.
    static int MaxDepth();

    DEFINE_STANDARD_RTTIEXT (X3DXml_RMapper, Standard_Transient)

public:
    //! Lengths read are multiplied by it (1000.0: file metres to model millimetres).
    double UnitCoef;

protected:
    //! Registers one element name with its driver.
    void AddDriver (const opencascade::handle<X3DXml_RMDriver>& theDriver);

protected:
    std::unordered_map<LDOMString, opencascade::handle<Standard_Type>, LDOMStringHash, LDOMStringEqual> myElementTable;
    Base_DriverTable<opencascade::handle<X3DXml_RMDriver>>                                            myDriverTable;

private:
    void ReadScene (const LDOM_Element& theScene);
    void Skip (const LDOM_Element& theElement, const char* theReason);

private:
    //! DEF names are copied out of the DOM, which the caller may release
    //! before the mapper.
    std::unordered_map<Base_String, opencascade::handle<X3DCore_X3DNode>, Base_StringHash> myDefMap;
    opencascade::handle<X3DBase_Document>                                                  myDocument;
    std::unordered_set<Base_String, Base_StringHash>                                       mySkippedNames;
    int                                                                                    myDepth;
    int                                                                                    myWarnings;
    bool                                                                                   myHasFailed;
    bool                                                                                   myHasDrivers;
};

} // namespace internal
} // namespace velto

#endif
