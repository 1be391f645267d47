#ifndef _ModelData_ModelParser_HeaderFile
#define _ModelData_ModelParser_HeaderFile

#include <ModelData_FileModel.hxx>

#include <Base_Allocator.hxx>
#include <Base_Macro.hxx>
#include <Base_UTF16String.hxx>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace velto {

class Base_ProgressStatus;
class ModelData_Appearance;
class ModelData_BRepRepresentation;
class ModelData_ColorObject;
class ModelData_Layer;
class ModelData_MaterialObject;
class ModelData_PMITable;
class ModelData_PolyRepresentation;
class ModelData_PropertyTable;
class ModelData_Texture;

namespace internal {

//! The reader interface of the native forms: one operation per table, which
//! the reading driver calls in its version-dependent order. Every Parse
//! appends to the vector it is given; what a parser cannot read it leaves
//! out, and a missing section gives an empty table. Parsers are shared
//! between the opener, the reading driver and the lazy payloads.
class VELTO_EXPORT ModelData_ModelParser
{
public:
    typedef ModelData_FileModel::IndexList IndexList;

    template <typename T>
    using Vector = std::vector<T, Base_Allocator<T> >;

    typedef Vector<std::shared_ptr<ModelData_FileModel::SceneGraphElement> >                          SceneGraphRecords;
    typedef Vector<std::pair<ModelData_ColorObject, ModelData_FileModel::Object> >                    ColorRecords;
    typedef Vector<std::pair<ModelData_MaterialObject, ModelData_FileModel::Object> >                 MaterialRecords;
    typedef Vector<std::pair<ModelData_Appearance, ModelData_FileModel::Appearance> >                 AppearanceRecords;
    typedef Vector<std::pair<ModelData_BRepRepresentation, ModelData_FileModel::BRepRepresentation> > BRepRecords;
    typedef Vector<std::pair<ModelData_PolyRepresentation, ModelData_FileModel::PolyRepresentation> > PolyRecords;
    typedef Vector<std::pair<ModelData_PropertyTable, ModelData_FileModel::PropertyTable> >           PropertyRecords;
    typedef Vector<std::pair<ModelData_PMITable, ModelData_FileModel::PMITable> >                     PMIRecords;
    typedef Vector<std::pair<ModelData_Layer, ModelData_FileModel::Layer> >                           LayerRecords;
    typedef Vector<std::pair<ModelData_Texture, ModelData_FileModel::Object> >                        TextureRecords;

    explicit ModelData_ModelParser (const Base_UTF16String& theDirectory);
    virtual ~ModelData_ModelParser();

    ModelData_ModelParser (const ModelData_ModelParser&) = delete;
    ModelData_ModelParser& operator= (const ModelData_ModelParser&) = delete;

    //! The file's format version, -1 until the opener stores it.
    int Version() const { return myVersion; }
    void SetVersion (int theVersion) { myVersion = theVersion; }

    uint8_t FormatterVersion() const { return myFormatterVersion; }
    void SetFormatterVersion (uint8_t theVersion) { myFormatterVersion = theVersion; }

    //! The directory of the opened file; relative texture paths start there.
    const Base_UTF16String& Directory() const { return myDirectory; }

public:
    //! 0 XML, 1 binary.
    virtual int Format() const = 0;

    //! False when the file is not a readable native file.
    virtual bool ParseHeader (int& theVersion, ModelData_FileModel::Header& theHeader) = 0;

    virtual void Parse (SceneGraphRecords& theElements, IndexList& theRoots) = 0;
    virtual void Parse (ColorRecords& theColors) = 0;
    virtual void Parse (MaterialRecords& theMaterials) = 0;
    virtual void Parse (AppearanceRecords& theAppearances) = 0;
    virtual void Parse (BRepRecords& theBReps, const Base_ProgressStatus& theStatus) = 0;
    virtual void Parse (PolyRecords& thePolys, const Base_ProgressStatus& theStatus) = 0;
    virtual void Parse (PropertyRecords& theTables) = 0;
    virtual void Parse (PMIRecords& theTables) = 0;
    virtual void Parse (LayerRecords& theLayers) = 0;
    virtual void Parse (TextureRecords& theTextures) = 0;

protected:
    int              myVersion;
    uint8_t          myFormatterVersion;
    Base_UTF16String myDirectory;
};

} // namespace internal
} // namespace velto

#endif
