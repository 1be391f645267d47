#ifndef _ModelData_XmlModelParser_HeaderFile
#define _ModelData_XmlModelParser_HeaderFile

#include <ModelData_ModelParser.hxx>
#include <ModelData_PMIOutline.hxx>
#include <ModelData_ShapeStorage.hxx>

#include <LDOM_Document.hxx>
#include <LDOM_Element.hxx>
#include <Standard_Handle.hxx>

#include <istream>
#include <memory>
#include <vector>

class LDOM_Node;

namespace velto {

class ModelData_BaseObject;
class ModelData_ColorObject;
class ModelData_MaterialObject;
class ModelData_Model;
class ModelData_PropertyTable;
class ModelData_RefPropertyProvider;
class ModelAlgo_BRepMesherParameters;

namespace internal {

class Base_IFStream;
class X3DCore_X3DNode;
class X3DRendering_X3DGeometryNode;

//! The reader of the native XML form.
//!
//! ParseHeader parses the whole document once into an LDOM tree; every
//! section operation then converts its own section under the root into the
//! records of the file model. Files of versions 210 to 400 are read by
//! ParseV400 instead, which builds the model directly.
//!
//! Nothing in a file is trusted: sizes only reserve what the section really
//! holds, documents nested deeper than MaxDepth() are refused before they
//! are parsed, and an element that cannot be read is left out.
class VELTO_EXPORT ModelData_XmlModelParser : public ModelData_ModelParser
{
public:
    typedef ModelData_ShapeStorage::RefType                                     ShapeRef;
    typedef std::vector<ShapeRef, Base_Allocator<ShapeRef> >                    ShapeRefList;

    class ParserV400;

public:
    //! Over an opened file (the opener keeps the stream alive with the reader).
    ModelData_XmlModelParser (const Base_UTF16String& theDirectory, const std::shared_ptr<Base_IFStream>& theStream);

    //! Over any input stream (a file in memory, for example).
    ModelData_XmlModelParser (const Base_UTF16String& theDirectory, const std::shared_ptr<std::istream>& theStream);

    ~ModelData_XmlModelParser() override;

    int Format() const override { return 0; }

    bool ParseHeader (int& theVersion, ModelData_FileModel::Header& theHeader) override;

    void Parse (SceneGraphRecords& theElements, IndexList& theRoots) override;
    void Parse (ColorRecords& theColors) override;
    void Parse (MaterialRecords& theMaterials) override;
    void Parse (AppearanceRecords& theAppearances) override;
    void Parse (BRepRecords& theBReps, const Base_ProgressStatus& theStatus) override;
    void Parse (PolyRecords& thePolys, const Base_ProgressStatus& theStatus) override;
    void Parse (PropertyRecords& theTables) override;
    void Parse (PMIRecords& theTables) override;
    void Parse (LayerRecords& theLayers) override;
    void Parse (TextureRecords& theTextures) override;

    //! Reads a file of versions 210 to 400 straight into the model.
    bool ParseV400 (ModelData_Model& theModel, const Base_ProgressStatus& theStatus);

    const LDOM_Element& Root() const { return myRoot; }

    //! The deepest element nesting a document may have (the XML parser
    //! descends recursively).
    static int MaxDepth() { return 512; }

public: //! @name object readers, shared by the current and the legacy layout

    static Base_UTF16String ParseNameAttribute (const LDOM_Element& theElement);

    //! Name and, when "uuid" parses, GUID; always true.
    static bool ParseBaseObject (const LDOM_Element& theElement, ModelData_BaseObject& theObject);

    //! ParseBaseObject, then "id" into the record; false without a valid,
    //! non-negative "id".
    static bool ParseIndexedObject (const LDOM_Element& theElement, ModelData_BaseObject& theObject,
                                    ModelData_FileModel::Object& theRecord);

    //! "rotation", "translation" and "scale"; a placement that the kernel
    //! cannot hold (singular or non-finite) reads as the identity.
    static bool ParseTransformation (const LDOM_Element& theElement, ModelData_Transformation& theTransformation);

    static bool ParseColorValue (const LDOM_Element& theElement, ModelData_ColorObject& theColor);
    static bool ParseMaterialValue (const LDOM_Element& theElement, ModelData_MaterialObject& theMaterial);

    //! Value of the first text child; null without one.
    static LDOMString TextContent (const LDOM_Element& theElement);

    //! Number of child nodes of any type; 0 for a null node.
    static size_t CountChildren (const LDOM_Node& theNode);

    //! Adds one "property" element to the table.
    static void ParseProperty (const LDOM_Element& theElement, ModelData_PropertyTable& theTable);

    //! The provider of a "propertyprovider" element; null for another type.
    static std::shared_ptr<ModelData_RefPropertyProvider> CreatePropertyProvider (const LDOM_Element& theElement);

    //! Reads one reference token at the cursor and moves the cursor past the
    //! spaces that follow it; null after the last token.
    static ShapeRef ParseShapeRef (const char*& theCursor);

    static ShapeRefList ParseShapeRefList (const LDOMString& theText);

    static bool ParseMesherParameters (const LDOM_Element& theElement, ModelAlgo_BRepMesherParameters& theParameters);

    //! The mesh payload of a text node; null when it does not decode.
    static opencascade::handle<X3DRendering_X3DGeometryNode> ParseMeshPayload (const LDOM_Node& theNode, int theVersion);

    //! An X3D node written as XML (in model units); null when it is none.
    static opencascade::handle<X3DCore_X3DNode> ParseX3DElement (const LDOM_Element& theElement);
    static opencascade::handle<X3DRendering_X3DGeometryNode> ParseX3DGeometry (const LDOM_Element& theElement);

    //! True when the element is one of the five outline kinds (whether or
    //! not an outline could be built from it).
    static bool ParseOutline (const LDOM_Element& theElement, ModelData_PMIOutline& theOutline);

    //! The path a texture path of the file stands for: a relative path that
    //! stays inside the file's folder starts there; an absolute path or one
    //! that climbs out of the folder is not followed and only its file name
    //! is looked for in the folder.
    static Base_UTF16String ResolveTexturePath (const Base_UTF16String& thePath, const Base_UTF16String& theDirectory);

private:
    bool ParsePMITable (const LDOM_Element& theElement, ModelData_PMITable& theTable,
                        ModelData_FileModel::PMITable& theRecord) const;
    void ParseGraphicalComponents (const LDOM_Element& theElement, ModelData_PMIGraphicalElement& theGraphical) const;

private:
    std::shared_ptr<void> myStreamOwner;
    std::istream*         myStream;
    LDOM_Document         myDocument;
    LDOM_Element          myRoot;
};

} // namespace internal
} // namespace velto

#endif
