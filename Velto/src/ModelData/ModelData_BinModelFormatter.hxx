#ifndef _ModelData_BinModelFormatter_HeaderFile
#define _ModelData_BinModelFormatter_HeaderFile

#include <ModelData_ModelFormatter.hxx>
#include <ModelData_StringStorage.hxx>

#include <cstdint>
#include <ios>
#include <memory>
#include <vector>

namespace velto {
namespace internal {

class Base_OFStream;

//! Writes the native file in its binary form: an 80-byte signature line,
//! the header, a directory of ten partition offsets, then the partitions,
//! each with a table of its records' offsets, so that a reader reaches any
//! partition and any record without reading what lies before it.
//!
//! B-rep shape data, vertex-set geometry and property items are stored as
//! zlib blobs (processing level 1). The form carries no PMI, textures or
//! B-rep presentations: those operations write nothing.
//!
//! Counts inside a record (subshapes, providers, vertex sets, property
//! items) are written from what really follows, not from what was
//! announced, so that an entry the driver skips never shifts the records
//! behind it. A partition refuses records beyond the count it announced.
//! Write errors make CloseFile() return false.
class VELTO_EXPORT ModelData_BinModelFormatter : public ModelData_ModelFormatter
{
public:
    //! The signature text, padded with spaces to 79 characters and a line feed.
    static const char* Signature();

    ModelData_BinModelFormatter();
    ~ModelData_BinModelFormatter() override;

public:
    FormatterSettings Settings() const override;
    void WriteHeader (int theVersion, const ModelData_FileModel::Header& theHeader) override;

    void BeginSceneGraph (const IndexList& theRoots, unsigned long theCount) override;
    void WritePart (const ModelData_Part& thePart, const int& theIndex,
                    const ModelData_FileModel::SGEAttributes& theAttributes, const IndexList& theRepresentations) override;
    void WriteAssembly (const ModelData_Assembly& theAssembly, const int& theIndex,
                        const ModelData_FileModel::SGEAttributes& theAttributes, const IndexList& theChildren) override;
    void WriteInstance (const ModelData_Instance& theInstance, const int& theIndex,
                        const ModelData_FileModel::SGEAttributes& theAttributes, const int& theReference) override;
    void EndSceneGraph() override;

    void BeginColors (unsigned long theCount) override;
    void Write (const ModelData_ColorObject& theColor, const int& theIndex) override;
    void EndColors() override;
    void BeginMaterials (unsigned long theCount) override;
    void Write (const ModelData_MaterialObject& theMaterial, const int& theIndex) override;
    void EndMaterials() override;
    void BeginAppearances (unsigned long theCount) override;
    void Write (const ModelData_Appearance& theAppearance, const int& theIndex, const int& theGenericColor,
                const int& theMaterial, const IndexList& theTextures) override;
    void EndAppearances() override;

    void BeginBReps (unsigned long theCount) override;
    void BeginBRep (const ModelData_BRepRepresentation& theRep, const int& theIndex,
                    const boost::uuids::uuid& theGuid) override;
    void WriteShapeData (const RefVector& theBodies, const char* theData, unsigned long theSize) override;
    void BeginSubshapes (unsigned long theCount) override;
    void Write (const ModelData_ShapeStorage::RefType& theRef, ModelData_ShapeType theType,
                const Base_UTF16String& theName, const ModelData_FileModel::ShapeAttributes& theAttributes) override;
    void EndSubshapes() override;
    void BeginBRepPresentation (unsigned long) override {}
    void BeginBodyPresentation (const ModelData_Body&, unsigned long) override {}
    void WriteShapePresentation (const X3DRendering_X3DGeometryNode&, const int&,
                                 const X3DRendering_X3DGeometryNode*) override {}
    void EndBodyPresentation (const ModelData_Body&) override {}
    void EndBRepPresentation() override {}
    void EndBRep() override {}
    void EndBReps() override;

    void BeginPolys (unsigned long theCount) override;
    void BeginPoly (const ModelData_PolyRepresentation& theRep, const int& theIndex,
                    const boost::shared_ptr<ModelAlgo_BRepMesherParameters>& theParameters,
                    const boost::uuids::uuid& theGuid) override;
    void BeginPolyProviders (unsigned long theCount) override;
    void WriteBRepTriangulationProvider (const int& theBRep, const ModelAlgo_BRepMesherParameters& theParameters) override;
    void EndPolyProviders() override;
    void BeginPolyShapeList (unsigned long theCount) override;
    void Write (const ModelData_PolyVertexSet& theSet, const int& theAppearance,
                const X3DRendering_X3DGeometryNode& theGeometry) override;
    void EndPolyShapeList() override;
    void EndPoly() override {}
    void EndPolys() override;

    void BeginProperties (unsigned long theCount) override;
    void BeginPropertyTable (const ModelData_PropertyTable& theTable, const int& theIndex, unsigned long theSize,
                             const boost::uuids::uuid& theGuid) override;
    void BeginPropertyProviders (unsigned long theCount) override;
    void WriteBoundingBoxProvider (const int& theElement) override;
    void WriteValidationPropertyProvider (const int& theElement, int theMask) override;
    void EndPropertyProviders() override;
    void BeginPropertyItems (unsigned long theCount) override;
    void WriteProperty (const Base_UTF16String& theName, int theValue) override;
    void WriteProperty (const Base_UTF16String& theName, long theValue) override;
    void WriteProperty (const Base_UTF16String& theName, float theValue) override;
    void WriteProperty (const Base_UTF16String& theName, double theValue) override;
    void WriteProperty (const Base_UTF16String& theName, ModelData_PropertyTable::TimeType theValue) override;
    void WriteProperty (const Base_UTF16String& theName, const Base_UTF16String& theValue) override;
    void WriteProperty (const Base_UTF16String& theName, const ModelData_Point& theValue) override;
    void WriteProperty (const Base_UTF16String& theName, const ModelData_Box& theValue) override;
    void EndPropertyItems() override;
    void EndPropertyTable() override {}
    void EndProperties() override;

    // The binary form carries no PMI.
    void BeginPMITableItems (unsigned long) override {}
    void BeginPMITable (const ModelData_PMITable&, const int&, const boost::uuids::uuid&) override {}
    void BeginPMIDataItems (unsigned long) override {}
    void BeginPMIData (const ModelData_PMIData&, const int&, const int&) override {}
    void BeginPMIGraphicalElement (const ModelData_PMIGraphicalElement&, const int&, const int&) override {}
    void BeginPMIGraphicalElementComponents (unsigned long) override {}
    void WritePMIComponent (const ModelData_PMIOutlinedComponent&) override {}
    void WritePMIComponent (const ModelData_PMITextComponent&) override {}
    void WritePMIComponent (const ModelData_PMITriangulatedComponent&) override {}
    void EndPMIGraphicalElementComponents() override {}
    void EndPMIGraphicalElement() override {}
    void EndPMIData() override {}
    void EndPMIDataItems() override {}
    void BeginPMISavedViewItems (unsigned long) override {}
    void Write (const ModelData_PMISavedView&, const IndexList&) override {}
    void EndPMISavedViewItems() override {}
    void BeginPMIPlanes (unsigned long) override {}
    void Write (const ModelData_PMIPlane&, const int&, const IndexList&) override {}
    void EndPMIPlanes() override {}
    void EndPMITable() override {}
    void EndPMITableItems() override {}

    void BeginLayers (unsigned long theCount) override;
    void Write (const ModelData_Layer& theLayer, const int& theIndex, const IndexList& theElements) override;
    void EndLayers() override;

    // The binary form carries no textures.
    void BeginTextures (unsigned long) override {}
    void Write (const ModelData_FileTexture&, const int&) override {}
    void Write (const ModelData_PixMapTexture&, const int&) override {}
    void EndTextures() override {}

protected:
    bool DoOpenFile (const Base_UTF16String& thePath) override;
    bool DoCloseFile() override;

private:
    //! A 32-bit count written now and corrected when its entries are done.
    struct CountSlot
    {
        CountSlot() : myPosition (-1), myCount (0) {}
        std::streamoff myPosition;
        int32_t        myCount;
    };

    void BeginPartition (int theSlot, unsigned long theCount);
    //! Records the offset of the next record; false (nothing may be written)
    //! when no partition is open or it is full.
    bool AddToPartition();
    void EndPartition();
    void WriteObject (const ModelData_BaseObject& theObject, int theIndex);
    void WriteAttributes (int theAppearance, int theProperties, const IndexList& theLayers);
    void WriteRef (const ModelData_ShapeStorage::RefType& theRef);
    void WriteParameters (const ModelAlgo_BRepMesherParameters& theParameters);
    void WriteList (const IndexList& theList);
    void WriteBlob (const std::string& theBlob);
    void BeginCount (CountSlot& theSlot);
    void EndCount (CountSlot& theSlot);
    template <typename T> void Put (const T& theValue);
    template <typename T> void PutItem (const Base_UTF16String& theName, uint8_t theCode, const T& theValue);
    std::ostream& Out();
    void Fail (const char* theWhat);

private:
    std::unique_ptr<Base_OFStream>                     myFile;
    std::vector<int64_t>                               myDirectory;
    std::streamoff                                     myDirectoryPosition;
    std::vector<int64_t>                               myRecordTable;
    std::streamoff                                     myTablePosition;
    int64_t                                            myRecordIndex;
    bool                                               myIsPartitionOpen;
    bool                                               myIsRecordOpen; //!< the last record was accepted
    CountSlot                                          myEntries;  //!< subshapes, providers or vertex sets
    std::unique_ptr<ModelData_StringStorage::StreamType> myItems;
    int32_t                                            myItemCount;
    bool                                               myIsFailed;
};

} // namespace internal
} // namespace velto

#endif
