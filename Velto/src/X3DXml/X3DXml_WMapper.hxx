#ifndef _X3DXml_WMapper_HeaderFile
#define _X3DXml_WMapper_HeaderFile

#include <Base_DriverTable.hxx>
#include <Base_ProgressStatus.hxx>
#include <Base_String.hxx>
#include <X3DXml_WMDriver.hxx>

#include <LDOM_Document.hxx>
#include <NCollection_IndexedDataMap.hxx>
#include <NCollection_Map.hxx>

#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

class X3DBase_Document;
class X3DCore_X3DNode;

//! Writes a tree of X3D nodes as X3D 3.2 XML into an LDOM document: a whole
//! document with its "X3D" skeleton, or single nodes below a given element
//! (the native XML format's polygonal geometry).
//!
//! Each node is written by the driver of its type (or of its nearest
//! ancestor type that has one). A node met a second time becomes an empty
//! element whose "USE" names the first element, which gets a "DEF" name if it
//! had none. A node of a type without a driver is not written, and the
//! mapper logs a warning once per such type.
//!
//! Calling order for fragments: construct, Init, set the settings, then
//! Paste each node with a cursor whose parent is the target element.
class VELTO_EXPORT X3DXml_WMapper : public Standard_Transient
{
public:
    X3DXml_WMapper();

    //! Writes the whole document into a new DOM document (see Document()).
    //! A null document writes nothing.
    virtual void Paste (const opencascade::handle<X3DBase_Document>& theDocument);

    //! Registers the writer drivers of the node types written as XML.
    virtual void InitDriverTable();

    //! Starts writing into theDocument: forgets the nodes written and the
    //! DEF names given out so far, so that a mapper used again writes the
    //! same names; fills the driver table on the first call.
    void Init (const LDOM_Document& theDocument);

    //! Writes theNode below theOut's parent element; a null node writes nothing.
    void Paste (const opencascade::handle<X3DCore_X3DNode>& theNode, X3DXml_Persistent& theOut);

    //! A "DEF" name not given out before: theName itself, or theName
    //! followed by "_1", "_2", ... when it is taken.
    void RegisterName (const Base_String& theName, LDOMString& theResult);
    void RegisterName (const Base_String& theName, LDOMString& theResult, int theSuffix);

    //! The DOM document last given to Init.
    const LDOM_Document& Document() const { return myDocument; }

    DEFINE_STANDARD_RTTIEXT (X3DXml_WMapper, Standard_Transient)

public:
    //! Lengths are written divided by it (1000.0: model millimetres to metres).
    double UnitCoef;

    //! Texture coordinates, their indices and the textures of appearances
    //! are written only when set.
    bool WriteTextures;

    //! Corners of a face set at one point are written sharing one
    //! coordinate when set (the X3D writer's meshes; the native format keeps
    //! its face sets as they are).
    bool SharePoints = false;

    //! DEF names are made of letters, digits and underscores when set
    //! (X3DBase_PortableName; "__" and a number for a node used again that
    //! has no name): the X3D writer's, whose files other readers read. The
    //! native format keeps its names as they are.
    bool PortableNames = false;

    //! The files of the textures left out as it is not set (an empty path
    //! for an image in the model), to be told.
    std::vector<std::string> LeftOutTextures;

    //! The elements whose url names a texture file written, with the path
    //! the model holds: the writer names each from the folder of the file
    //! it writes.
    std::vector<std::pair<LDOM_Element, std::string> > TextureUrls;

    //! The status whose cancellation (Ctrl+C) stops the writing at the next
    //! node; none stops it.
    const Base_ProgressStatus* Status;

    //! Whether the writing stopped for the status's cancellation: the
    //! document holds part of the nodes.
    bool IsCanceled() const { return myIsCanceled; }

protected:
    Base_DriverTable<opencascade::handle<X3DXml_WMDriver>> myDriverTable;

private:
    void LogUnwritable (const opencascade::handle<X3DCore_X3DNode>& theNode);

private:
    typedef NCollection_IndexedDataMap<opencascade::handle<X3DCore_X3DNode>, LDOM_Element> WrittenNodeMap;

    WrittenNodeMap                                  myWrittenNodes;
    std::unordered_set<Base_String, Base_StringHash> myUsedNames;
    LDOM_Document                                   myDocument;
    NCollection_Map<opencascade::handle<Standard_Type>> myUnwritableTypes;
    int                                             myDepth;
    bool                                            myHasDrivers;
    bool                                            myIsCanceled;
};

} // namespace internal
} // namespace velto

#endif
