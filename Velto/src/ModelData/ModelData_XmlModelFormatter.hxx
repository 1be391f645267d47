/*
 * Receives a file model as nested Begin, Write and End calls and turns them into LDOM elements.
 * The elements still open are kept on a stack between calls, so an End call has to undo exactly
 * what its Begin entered. Each FileData has its own document, sections and stack; Output() picks
 * the partition while one is open and the main file otherwise. Four Begin calls take a GUID and
 * can switch the output to a partition, which their End calls must switch back. The file has to be
 * open before the first element is written, because opening it creates the sections.
 */
#ifndef _ModelData_XmlModelFormatter_HeaderFile
#define _ModelData_XmlModelFormatter_HeaderFile

#include <ModelData_ModelFormatter.hxx>
#include <ModelData_PMIOutlineVisitor.hxx>
#include <ModelData_XmlFormatHelper.hxx>

#include <LDOM_Document.hxx>
#include <LDOM_Element.hxx>

#include <deque>
#include <memory>

namespace velto {

// Forward declarations are enough, since the header uses these types only by reference. They stand
// in velto and not in internal, where the same lines would declare different types.
class ModelData_PMICamera;
class ModelData_PixMap;
class ModelData_TextureParameters;

namespace internal {

//! The writer of the native XML form, the default native form.
//!
//! It builds one LDOM document in memory, driven by the file model, and
//! writes it when the output is closed. Heavy payloads (shapes, meshes, PMI
//! curves and polylines, pixmaps) go in as Base64 blobs, or as readable text
//! when the text settings ask for it. Representations and tables the file
//! model marks with a partition GUID are written to files of their own.
class VELTO_EXPORT ModelData_XmlModelFormatter : public ModelData_ModelFormatter
{
public:
    //! One output file and its document.
    struct VELTO_EXPORT FileData
    {
        FileData();

        //! Opens the file and makes the document, its root, header and
        //! sections; false when the file cannot be opened.
        bool OpenFile (const Base_UTF16String& thePath);

        //! Attaches the header and the non-empty sections and writes the
        //! document; false when nothing or not everything could be written.
        bool CloseFile();

        ModelData_XmlFormatHelper::FileWrapper myFile;
        LDOM_Document                          myDocument;
        LDOM_Element                           myRoot;
        LDOM_Element                           myHeader;
        // The sections from here to the textures are filled while still detached from the root.
        // Their order in the file is therefore set when they are attached in CloseFile(), not by
        // the order of the Begin calls. A model without layers leaves myLayers empty, and no such
        // element is written.
        LDOM_Element                           myColors;
        LDOM_Element                           myMaterials;
        LDOM_Element                           myAppearances;
        LDOM_Element                           myProperties;
        LDOM_Element                           myPMIs;
        LDOM_Element                           myLayers;
        LDOM_Element                           myBReps;
        LDOM_Element                           myPolys;
        LDOM_Element                           myGraph;
        LDOM_Element                           myTextures;
        // Open elements, innermost last. The stack belongs to the file, so entering elements in a
        // partition leaves the depth reached in the main file as it was. A deque keeps references
        // to its other elements valid when one is pushed or popped at the end, which a growing
        // vector would not.
        std::deque<LDOM_Element>               myStack;
    };

    //! Writes PMI outlines into the current element.
    class VELTO_EXPORT PMIOutlineFormatter : public ModelData_PMIOutlineVisitor
    {
    public:
        // The formatter is not owned; it must be non-null and outlive this visitor. Being a nested
        // class, the visitor may call the formatter's private element helpers.
        explicit PMIOutlineFormatter (ModelData_XmlModelFormatter* theFormatter) : myFormatter (theFormatter) {}

        void operator() (const ModelData_PMIPolyOutline& theOutline) override;
        void operator() (const ModelData_PMIPoly2dOutline& theOutline) override;
        void operator() (const ModelData_PMICurveOutline& theOutline) override;
        void operator() (const ModelData_PMICurve2dOutline& theOutline) override;
        // Composites can contain composites, so an element entered here must be left in
        // VisitLeave() for the same outline. Otherwise the outlines that follow would land one
        // level too deep.
        bool VisitEnter (const ModelData_PMICompositeOutline& theOutline) override;
        void VisitLeave (const ModelData_PMICompositeOutline& theOutline) override;

    private:
        ModelData_XmlModelFormatter* myFormatter;
    };

public:
    ModelData_XmlModelFormatter();
    ~ModelData_XmlModelFormatter() override;

    FormatterSettings Settings() const override;
    // Needs an open file, because FileData::OpenFile() makes the header element.
    void WriteHeader (int theVersion, const ModelData_FileModel::Header& theHeader) override;

    void BeginSceneGraph (const IndexList& theRoots, unsigned long theCount) override;
    void WritePart (const ModelData_Part& thePart, const int& theIndex,
                    const ModelData_FileModel::SGEAttributes& theAttributes, const IndexList& theRepresentations) override;
    void WriteAssembly (const ModelData_Assembly& theAssembly, const int& theIndex,
                        const ModelData_FileModel::SGEAttributes& theAttributes, const IndexList& theChildren) override;
    // The referenced object is given by index and not nested. If part 3 is used by two instances,
    // both carry the reference 3 and the part itself need not be repeated.
    void WriteInstance (const ModelData_Instance& theInstance, const int& theIndex,
                        const ModelData_FileModel::SGEAttributes& theAttributes, const int& theReference) override;
    void EndSceneGraph() override {}

    void BeginColors (unsigned long theCount) override;
    void Write (const ModelData_ColorObject& theColor, const int& theIndex) override;
    void EndColors() override {}
    void BeginMaterials (unsigned long theCount) override;
    void Write (const ModelData_MaterialObject& theMaterial, const int& theIndex) override;
    void EndMaterials() override {}
    void BeginAppearances (unsigned long theCount) override;
    // The generic color, material and textures arrive as indices, so they must be the same numbers
    // under which those objects were passed to their own Write calls.
    void Write (const ModelData_Appearance& theAppearance, const int& theIndex, const int& theGenericColor,
                const int& theMaterial, const IndexList& theTextures) override;
    void EndAppearances() override {}

    void BeginBReps (unsigned long theCount) override;
    void BeginBRep (const ModelData_BRepRepresentation& theRep, const int& theIndex, const boost::uuids::uuid& theGuid) override;
    // The length comes from theSize and not from a terminator, as binary data may contain zero
    // bytes. In Base64 every 3 bytes become 4 characters, so 3000 bytes take 4000.
    void WriteShapeData (const RefVector& theBodies, const char* theData, unsigned long theSize) override;
    void BeginSubshapes (unsigned long theCount) override;
    void Write (const ModelData_ShapeStorage::RefType& theRef, ModelData_ShapeType theType,
                const Base_UTF16String& theName, const ModelData_FileModel::ShapeAttributes& theAttributes) override;
    void EndSubshapes() override;
    // Display geometry offered along with a BRep is dropped: the five presentation calls have
    // empty bodies, so none of it reaches the document and the element stack stays unchanged.
    void BeginBRepPresentation (unsigned long) override {}
    void BeginBodyPresentation (const ModelData_Body&, unsigned long) override {}
    void WriteShapePresentation (const X3DRendering_X3DGeometryNode&, const int&, const X3DRendering_X3DGeometryNode*) override {}
    void EndBodyPresentation (const ModelData_Body&) override {}
    void EndBRepPresentation() override {}
    void EndBRep() override;
    void EndBReps() override {}

    void BeginPolys (unsigned long theCount) override;
    // theParameters is a shared pointer and can be empty, whereas WriteMesherParameters() takes a
    // reference. It has to be tested before it is dereferenced.
    void BeginPoly (const ModelData_PolyRepresentation& theRep, const int& theIndex,
                    const boost::shared_ptr<ModelAlgo_BRepMesherParameters>& theParameters,
                    const boost::uuids::uuid& theGuid) override;
    // Opens no grouping element and ignores the count, so a provider is written at whatever level
    // is current after BeginPoly().
    void BeginPolyProviders (unsigned long) override {}
    void WriteBRepTriangulationProvider (const int& theBRep, const ModelAlgo_BRepMesherParameters& theParameters) override;
    void EndPolyProviders() override {}
    void BeginPolyShapeList (unsigned long theCount) override;
    void Write (const ModelData_PolyVertexSet& theSet, const int& theAppearance,
                const X3DRendering_X3DGeometryNode& theGeometry) override;
    void EndPolyShapeList() override;
    void EndPoly() override;
    void EndPolys() override;

    void BeginProperties (unsigned long theCount) override;
    void BeginPropertyTable (const ModelData_PropertyTable& theTable, const int& theIndex, unsigned long theSize,
                             const boost::uuids::uuid& theGuid) override;
    void BeginPropertyProviders (unsigned long) override {}
    void WriteBoundingBoxProvider (const int& theElement) override;
    void WriteValidationPropertyProvider (const int& theElement, int theMask) override;
    void EndPropertyProviders() override {}
    void BeginPropertyItems (unsigned long) override {}
    // The static type of the value picks the overload: 5 goes to int, 5.0f to float and 5.0 to
    // double. A cast at the call can thus change how a property is stored. TimeType must remain
    // distinct from the other value types, or two overloads would have the same signature.
    void WriteProperty (const Base_UTF16String& theName, int theValue) override;
    void WriteProperty (const Base_UTF16String& theName, long theValue) override;
    void WriteProperty (const Base_UTF16String& theName, float theValue) override;
    void WriteProperty (const Base_UTF16String& theName, double theValue) override;
    void WriteProperty (const Base_UTF16String& theName, ModelData_PropertyTable::TimeType theValue) override;
    void WriteProperty (const Base_UTF16String& theName, const Base_UTF16String& theValue) override;
    void WriteProperty (const Base_UTF16String& theName, const ModelData_Point& theValue) override;
    void WriteProperty (const Base_UTF16String& theName, const ModelData_Box& theValue) override;
    void EndPropertyItems() override {}
    void EndPropertyTable() override;
    void EndProperties() override {}

    void BeginPMITableItems (unsigned long theCount) override;
    void BeginPMITable (const ModelData_PMITable& theTable, const int& theIndex, const boost::uuids::uuid& theGuid) override;
    void BeginPMIDataItems (unsigned long theCount) override;
    void BeginPMIData (const ModelData_PMIData& theData, const int& theIndex, const int& theProperties) override;
    void BeginPMIGraphicalElement (const ModelData_PMIGraphicalElement& theElement, const int& theIndex,
                                   const int& thePlane) override;
    void BeginPMIGraphicalElementComponents (unsigned long theCount) override;
    void WritePMIComponent (const ModelData_PMIOutlinedComponent& theComponent) override;
    void WritePMIComponent (const ModelData_PMITextComponent& theComponent) override;
    void WritePMIComponent (const ModelData_PMITriangulatedComponent& theComponent) override;
    // Pops nothing. If BeginPMIGraphicalElementComponents() enters an element,
    // EndPMIGraphicalElement() has to leave it as well as its own.
    void EndPMIGraphicalElementComponents() override {}
    void EndPMIGraphicalElement() override;
    void EndPMIData() override;
    void EndPMIDataItems() override;
    void BeginPMISavedViewItems (unsigned long theCount) override;
    // Graphical elements are listed by index, so one element can appear in several views without
    // being written again.
    void Write (const ModelData_PMISavedView& theView, const IndexList& theGraphicalElements) override;
    void EndPMISavedViewItems() override;
    void BeginPMIPlanes (unsigned long theCount) override;
    void Write (const ModelData_PMIPlane& thePlane, const int& theIndex, const IndexList& theGraphicalElements) override;
    void EndPMIPlanes() override;
    void EndPMITable() override;
    void EndPMITableItems() override {}

    void BeginLayers (unsigned long theCount) override;
    void Write (const ModelData_Layer& theLayer, const int& theIndex, const IndexList& theElements) override;
    void EndLayers() override {}

    void BeginTextures (unsigned long theCount) override;
    void Write (const ModelData_FileTexture& theTexture, const int& theIndex) override;
    void Write (const ModelData_PixMapTexture& theTexture, const int& theIndex) override;
    void EndTextures() override {}

protected:
    bool DoOpenFile (const Base_UTF16String& thePath) override;
    bool DoCloseFile() override;

private:
    // Look the target up anew after a partition is opened or left: a reference kept from before
    // still means the previous file, and one to a released partition dangles.
    FileData& Output() { return myPartition ? *myPartition : myMain; }

    // The result is a light handle to a node, so attributes set on the returned copy still change
    // the document.
    LDOM_Element CreateElement (const ModelData_BaseObject& theObject, const LDOMString& theTag);
    LDOM_Element CreateElement (const ModelData_BaseObject& theObject, const int& theIndex, const LDOMString& theTag);
    LDOM_Element CreateElement (const ModelData_BaseObject& theObject, const int& theIndex, const LDOMString& theTag,
                                LDOM_Element& theParent);
    LDOM_Element CreateAndEnterElement (const ModelData_BaseObject& theObject, const LDOMString& theTag);
    LDOM_Element CreateAndEnterElement (const LDOMString& theTag);
    // An argument such as Output().myBReps is evaluated before the call. With no partition open
    // yet, it names the section of the main file, even though Output() means the partition
    // afterwards.
    LDOM_Element CreateAndEnterPartition (const ModelData_BaseObject& theObject, const int& theIndex,
                                          const boost::uuids::uuid& thePartition, const LDOMString& theTag,
                                          LDOM_Element& theSection);
    LDOM_Element CreateAndEnterObject (const ModelData_BaseObject& theObject, const int& theIndex,
                                       const boost::uuids::uuid& thePartition, const LDOMString& theTag,
                                       LDOM_Element& theSection);
    void EnterElement (const LDOM_Element& theElement);
    // Needs an earlier EnterElement() on the same file, since popping an empty deque is undefined
    // behavior.
    void LeaveElement();
    void LeavePartition();
    // For End calls such as EndBRep(), which receive no GUID and so must tell from the formatter's
    // state whether the matching Begin opened a partition or only an element.
    void LeaveElementOrPartition();
    LDOM_Element& CurrentElement();
    // Takes no value, so the caller has to put it on the returned element.
    LDOM_Element AddProperty (const Base_UTF16String& theName, const LDOMString& theType);
    // The blob is a std::string, which carries its length, so embedded zero bytes do not cut it
    // short.
    void AddBlob (LDOM_Element& theElement, const std::string& theBlob);

    // These private overloads share their name with the public Write calls. Overload resolution
    // comes before the access check, so a new overload here can affect calls from outside the
    // class too.
    void Write (const ModelData_TextureParameters& theParameters, LDOM_Element& theElement);
    void Write (const ModelData_PixMap& thePixMap, LDOM_Element& theElement);
    void Write (const X3DRendering_X3DGeometryNode& theNode, LDOM_Element& theElement);
    void Write (const ModelData_PMICamera& theCamera);
    void WriteSGEAttributes (LDOM_Element& theElement, const ModelData_FileModel::SGEAttributes& theAttributes);
    void WriteMesherParameters (LDOM_Element& theElement, const ModelAlgo_BRepMesherParameters& theParameters);

private:
    FileData                  myMain;
    // Empty while the main file is the target. A single pointer allows one open partition at a
    // time, so a partition must be left before the next is entered.
    std::shared_ptr<FileData> myPartition;
    // End calls return void and cannot report a partition that failed to write, so the failure is
    // remembered here. A later success must not set the flag back to true: if the second of three
    // partitions fails, it has to stay false after the third.
    bool                      myIsPartitionWritten; //!< every partition file so far was written
};

} // namespace internal
} // namespace velto

#endif
