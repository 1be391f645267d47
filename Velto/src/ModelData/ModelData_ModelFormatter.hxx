#ifndef _ModelData_ModelFormatter_HeaderFile
#define _ModelData_ModelFormatter_HeaderFile

#include <Base_ProgressStatus.hxx>
#include <ModelData_DataStorage.hxx>
#include <ModelData_FileModel.hxx>
#include <ModelData_FileTextureRepository.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_ShapeStorage.hxx>
#include <ModelData_ShapeType.hxx>

#include <Base_Macro.hxx>
#include <Base_UTF16String.hxx>

#include <boost/shared_ptr.hpp>
#include <boost/uuid/uuid.hpp>

#include <cstdint>
#include <list>
#include <vector>

namespace velto {

class ModelAlgo_BRepMesherParameters;
class ModelData_Appearance;
class ModelData_Assembly;
class ModelData_Body;
class ModelData_BRepRepresentation;
class ModelData_Box;
class ModelData_ColorObject;
class ModelData_FileTexture;
class ModelData_Instance;
class ModelData_Layer;
class ModelData_MaterialObject;
class ModelData_Part;
class ModelData_PixMapTexture;
class ModelData_PMIData;
class ModelData_PMIGraphicalElement;
class ModelData_PMIOutlinedComponent;
class ModelData_PMIPlane;
class ModelData_PMISavedView;
class ModelData_PMITable;
class ModelData_PMITextComponent;
class ModelData_PMITriangulatedComponent;
class ModelData_Point;
class ModelData_PolyRepresentation;
class ModelData_PolyVertexSet;

namespace internal {

class X3DRendering_X3DGeometryNode;

//! What a native form stores; copied into the file model at the start of
//! every write.
struct VELTO_EXPORT ModelData_FormatterSettings
{
    ModelData_FormatterSettings()
    : Format (0), FormatterVersion (0), KeepsProviders (true), WritesShapeData (true),
      ProcessingLevel (ModelData_DataStorage::Raw), WritesPresentations (false), WritesPresentationMeshes (true),
      Flags (0) {}

    //! Flags: heavy objects (property tables, representations, PMI tables)
    //! are registered with GUIDs.
    static constexpr int32_t WithGuids = 16;

    int32_t                                Format;              //!< 0 XML, 1 binary, 2 JSON, 3 bundle
    uint8_t                                FormatterVersion;    //!< stored in the header
    bool                                   KeepsProviders;      //!< triangulation and property providers are stored, not run
    bool                                   WritesShapeData;     //!< B-rep payloads and subshape records
    ModelData_DataStorage::ProcessingLevel ProcessingLevel;     //!< level of the B-rep payloads
    bool                                   WritesPresentations; //!< a meshed presentation of every body
    bool                                   WritesPresentationMeshes; //!< the presentation holds the meshes; when
                                                                     //!< not, bodies are not meshed for it
    int32_t                                Flags;
};

//! The writer interface of the native forms: the file model calls these
//! operations in a fixed order (header, colours, materials, appearances,
//! B-reps, polygonal representations, property tables, PMI, scene graph,
//! layers, textures); each form decides the bytes. OpenFile and CloseFile
//! bracket a save and copy the texture files next to the output.
class VELTO_EXPORT ModelData_ModelFormatter
{
public:
    typedef ModelData_FormatterSettings              FormatterSettings;
    typedef ModelData_FileModel::IndexList           IndexList;
    typedef std::vector<ModelData_ShapeStorage::RefType, Base_Allocator<ModelData_ShapeStorage::RefType> > RefVector;

    ModelData_ModelFormatter();
    virtual ~ModelData_ModelFormatter();

    ModelData_ModelFormatter (const ModelData_ModelFormatter&) = delete;
    ModelData_ModelFormatter& operator= (const ModelData_ModelFormatter&) = delete;

    //! Records the output directory (up to and including the last separator)
    //! and opens the output.
    bool OpenFile (const Base_UTF16String& thePath);

    //! Lets the form write its output, then copies the registered texture
    //! files into the texture sub-directory; false when the output could not
    //! be written or the texture directory cannot be created.
    bool CloseFile();

    const Base_UTF16String& OutputDirectory() const { return myOutputDirectory; }

    //! The status whose cancellation (Ctrl+C) stops a form's own work at
    //! its next step (the bundles a form writes on other threads); none
    //! stops it. Set before OpenFile.
    void SetStatus (const Base_ProgressStatus* theStatus) { myStatus = theStatus; }
    const Base_ProgressStatus* Status() const { return myStatus; }
    ModelData_FileTextureRepository& TextureRepository() { return myTextures; }

public: //! @name the operations the file model calls

    virtual FormatterSettings Settings() const = 0;
    virtual void WriteHeader (int theVersion, const ModelData_FileModel::Header& theHeader) = 0;

    virtual void BeginSceneGraph (const IndexList& theRoots, unsigned long theCount) = 0;
    virtual void WritePart (const ModelData_Part& thePart, const int& theIndex,
                            const ModelData_FileModel::SGEAttributes& theAttributes, const IndexList& theRepresentations) = 0;
    virtual void WriteAssembly (const ModelData_Assembly& theAssembly, const int& theIndex,
                                const ModelData_FileModel::SGEAttributes& theAttributes, const IndexList& theChildren) = 0;
    virtual void WriteInstance (const ModelData_Instance& theInstance, const int& theIndex,
                                const ModelData_FileModel::SGEAttributes& theAttributes, const int& theReference) = 0;
    virtual void EndSceneGraph() = 0;

    virtual void BeginColors (unsigned long theCount) = 0;
    virtual void Write (const ModelData_ColorObject& theColor, const int& theIndex) = 0;
    virtual void EndColors() = 0;

    virtual void BeginMaterials (unsigned long theCount) = 0;
    virtual void Write (const ModelData_MaterialObject& theMaterial, const int& theIndex) = 0;
    virtual void EndMaterials() = 0;

    virtual void BeginAppearances (unsigned long theCount) = 0;
    virtual void Write (const ModelData_Appearance& theAppearance, const int& theIndex, const int& theGenericColor,
                        const int& theMaterial, const IndexList& theTextures) = 0;
    virtual void EndAppearances() = 0;

    virtual void BeginBReps (unsigned long theCount) = 0;
    virtual void BeginBRep (const ModelData_BRepRepresentation& theRep, const int& theIndex,
                            const boost::uuids::uuid& theGuid) = 0;
    virtual void WriteShapeData (const RefVector& theBodies, const char* theData, unsigned long theSize) = 0;
    virtual void BeginSubshapes (unsigned long theCount) = 0;
    virtual void Write (const ModelData_ShapeStorage::RefType& theRef, ModelData_ShapeType theType,
                        const Base_UTF16String& theName, const ModelData_FileModel::ShapeAttributes& theAttributes) = 0;
    virtual void EndSubshapes() = 0;
    virtual void BeginBRepPresentation (unsigned long theCount) = 0;
    virtual void BeginBodyPresentation (const ModelData_Body& theBody, unsigned long theCount) = 0;
    virtual void WriteShapePresentation (const X3DRendering_X3DGeometryNode& theFaces, const int& theAppearance,
                                         const X3DRendering_X3DGeometryNode* theEdges) = 0;
    virtual void EndBodyPresentation (const ModelData_Body& theBody) = 0;
    virtual void EndBRepPresentation() = 0;
    virtual void EndBRep() = 0;
    virtual void EndBReps() = 0;

    virtual void BeginPolys (unsigned long theCount) = 0;
    virtual void BeginPoly (const ModelData_PolyRepresentation& theRep, const int& theIndex,
                            const boost::shared_ptr<ModelAlgo_BRepMesherParameters>& theParameters,
                            const boost::uuids::uuid& theGuid) = 0;
    virtual void BeginPolyProviders (unsigned long theCount) = 0;
    virtual void WriteBRepTriangulationProvider (const int& theBRep, const ModelAlgo_BRepMesherParameters& theParameters) = 0;
    virtual void EndPolyProviders() = 0;
    virtual void BeginPolyShapeList (unsigned long theCount) = 0;
    virtual void Write (const ModelData_PolyVertexSet& theSet, const int& theAppearance,
                        const X3DRendering_X3DGeometryNode& theGeometry) = 0;
    virtual void EndPolyShapeList() = 0;
    virtual void EndPoly() = 0;
    virtual void EndPolys() = 0;

    virtual void BeginProperties (unsigned long theCount) = 0;
    virtual void BeginPropertyTable (const ModelData_PropertyTable& theTable, const int& theIndex, unsigned long theSize,
                                     const boost::uuids::uuid& theGuid) = 0;
    virtual void BeginPropertyProviders (unsigned long theCount) = 0;
    virtual void WriteBoundingBoxProvider (const int& theElement) = 0;
    virtual void WriteValidationPropertyProvider (const int& theElement, int theMask) = 0;
    virtual void EndPropertyProviders() = 0;
    virtual void BeginPropertyItems (unsigned long theCount) = 0;
    virtual void WriteProperty (const Base_UTF16String& theName, int theValue) = 0;
    virtual void WriteProperty (const Base_UTF16String& theName, long theValue) = 0;
    virtual void WriteProperty (const Base_UTF16String& theName, float theValue) = 0;
    virtual void WriteProperty (const Base_UTF16String& theName, double theValue) = 0;
    virtual void WriteProperty (const Base_UTF16String& theName, ModelData_PropertyTable::TimeType theValue) = 0;
    virtual void WriteProperty (const Base_UTF16String& theName, const Base_UTF16String& theValue) = 0;
    virtual void WriteProperty (const Base_UTF16String& theName, const ModelData_Point& theValue) = 0;
    virtual void WriteProperty (const Base_UTF16String& theName, const ModelData_Box& theValue) = 0;
    virtual void EndPropertyItems() = 0;
    virtual void EndPropertyTable() = 0;
    virtual void EndProperties() = 0;

    virtual void BeginPMITableItems (unsigned long theCount) = 0;
    virtual void BeginPMITable (const ModelData_PMITable& theTable, const int& theIndex, const boost::uuids::uuid& theGuid) = 0;
    virtual void BeginPMIDataItems (unsigned long theCount) = 0;
    virtual void BeginPMIData (const ModelData_PMIData& theData, const int& theIndex, const int& theProperties) = 0;
    virtual void BeginPMIGraphicalElement (const ModelData_PMIGraphicalElement& theElement, const int& theIndex,
                                           const int& thePlane) = 0;
    virtual void BeginPMIGraphicalElementComponents (unsigned long theCount) = 0;
    virtual void WritePMIComponent (const ModelData_PMIOutlinedComponent& theComponent) = 0;
    virtual void WritePMIComponent (const ModelData_PMITextComponent& theComponent) = 0;
    virtual void WritePMIComponent (const ModelData_PMITriangulatedComponent& theComponent) = 0;
    virtual void EndPMIGraphicalElementComponents() = 0;
    virtual void EndPMIGraphicalElement() = 0;
    virtual void EndPMIData() = 0;
    virtual void EndPMIDataItems() = 0;
    virtual void BeginPMISavedViewItems (unsigned long theCount) = 0;
    virtual void Write (const ModelData_PMISavedView& theView, const IndexList& theGraphicalElements) = 0;
    virtual void EndPMISavedViewItems() = 0;
    virtual void BeginPMIPlanes (unsigned long theCount) = 0;
    virtual void Write (const ModelData_PMIPlane& thePlane, const int& theIndex, const IndexList& theGraphicalElements) = 0;
    virtual void EndPMIPlanes() = 0;
    virtual void EndPMITable() = 0;
    virtual void EndPMITableItems() = 0;

    virtual void BeginLayers (unsigned long theCount) = 0;
    virtual void Write (const ModelData_Layer& theLayer, const int& theIndex, const IndexList& theElements) = 0;
    virtual void EndLayers() = 0;

    virtual void BeginTextures (unsigned long theCount) = 0;
    virtual void Write (const ModelData_FileTexture& theTexture, const int& theIndex) = 0;
    virtual void Write (const ModelData_PixMapTexture& theTexture, const int& theIndex) = 0;
    virtual void EndTextures() = 0;

protected:
    virtual bool DoOpenFile (const Base_UTF16String& thePath) = 0;

    //! Writes the output; false when it could not be written completely.
    virtual bool DoCloseFile() = 0;

protected:
    Base_UTF16String                myOutputDirectory;
    const Base_ProgressStatus*      myStatus = nullptr;
    boost::uuids::uuid              myModelGuid;
    ModelData_FileTextureRepository myTextures;
};

} // namespace internal
} // namespace velto

#endif
