/*
 * Builds a JT model: the scene graph of partitions, assemblies, parts, instances and shapes, with
 * its property table and data segments. CreateNewModel must come first, as it makes the model,
 * scene graph and root partition that the other creating methods write into. Nodes are made with
 * ids from one counter, registered with Add, and linked to a parent by AddToAssembly or
 * AttachToInstance, in part by the caller. Names and properties are pairs of ids of string atoms,
 * which StringElement shares within the model. Child partitions get a builder of their own that
 * shares the file name records with its parent, and shape statistics are summed into the root
 * partition. The visitors at the end carry a part or assembly of an existing model over to a new
 * one.
 */
#include <JTWGTopo_ModelBuilder.hxx>

#include <JTWGMesh_ShapeNodeTarget.hxx>

#include <JTBase_PropertyHelper.hxx>
#include <JTBase_Tools.hxx>
#include <JTDS_LSGGraphCombinedElementVisitor.hxx>
#include <JTE_BaseLightData.hxx>
#include <JTE_DatePropertyAtomElement.hxx>
#include <JTE_GroupNodeElement.hxx>
#include <JTE_RangeLODNodeElement.hxx>
#include <JTE_TriStripSetShapeLODElement.hxx>
#include <JTE_VertexShapeLODElement.hxx>

#include <Base_Helper.hxx>
#include <Base_NoCopy.hxx>
#include <Base_Settings.hxx>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace velto {
namespace internal {

namespace {

std::u16string JTWGTopo_ModelBuilder_Key (const TCollection_ExtendedString& theText)
{
    // The length is passed along, so the key holds the whole text and does not depend on a
    // terminator.
    return std::u16string (reinterpret_cast<const char16_t*> (theText.ToExtString()), static_cast<size_t> (theText.Length()));
}

TCollection_ExtendedString JTWGTopo_ModelBuilder_Text (const std::string& theText)
{
    return TCollection_ExtendedString (theText.c_str(), Standard_True);
}

void JTWGTopo_ModelBuilder_Extend (BBoxF32& theBox, const BBoxF32& theOther)
{
    // Grows theBox to the union of both: 0 to 1 and 3 to 4 along an axis give 0 to 4. Both boxes
    // must hold real limits, as there is no test for an unset one.
    theBox.Min.x = std::min (theBox.Min.x, theOther.Min.x);
    theBox.Min.y = std::min (theBox.Min.y, theOther.Min.y);
    theBox.Min.z = std::min (theBox.Min.z, theOther.Min.z);
    theBox.Max.x = std::max (theBox.Max.x, theOther.Max.x);
    theBox.Max.y = std::max (theBox.Max.y, theOther.Max.y);
    theBox.Max.z = std::max (theBox.Max.z, theOther.Max.z);
}

} // namespace

const TCollection_ExtendedString& JTWGTopo_ModelBuilder::NoName()
{
    static const TCollection_ExtendedString THE_NAME;
    return THE_NAME;
}

const TCollection_ExtendedString& JTWGTopo_ModelBuilder::UnspecifiedName()
{
    static const TCollection_ExtendedString THE_NAME ("unspecified");
    return THE_NAME;
}

// The builder of a top model. No model exists yet after construction, and the version set here is
// replaced by the one given to CreateNewModel. The extra assembly node is accepted only together
// with an assembly.
JTWGTopo_ModelBuilder::JTWGTopo_ModelBuilder (bool                              theIsAssembly,
                                              bool                              theHasExtraAssemblyNode,
                                              JTBase_Units                      theUnits,
                                              const TCollection_ExtendedString& theName)
    : myWriteGeneratorName (Base_Settings::Default()->BoolValue (Base_Settings::JT_WriteGeneratorName, true)),
      myFileVersion (905),
      myModelName (theName),
      myFileNameCounters (std::make_shared<CounterMap>()),
      myFileNames (std::make_shared<std::unordered_set<std::string> >()),
      myLastObjectId (-1),
      myIsAssembly (theIsAssembly),
      myIsRootStatisticsSet (false),
      myHasExtraAssemblyNode (theIsAssembly && theHasExtraAssemblyNode),
      myLengthUnits (theUnits)
{
    const unsigned short* aName = Base_Settings::Default()->StringValue (Base_Settings::JT_WriterApplicationName, nullptr);
    // Without the setting the name stays empty, and AddPartMDS then leaves out its "CAD Source::"
    // entry.
    if (aName) {
        myApplicationName = TCollection_ExtendedString (reinterpret_cast<Standard_ExtString> (aName));
    }
}

// The builder of a child partition. The file name counters and the set of used names are shared by
// pointer with the parent, so files stay distinct over the whole tree of partitions. The model
// name stays empty, string atoms and ids are its own, and a child does not get the extra assembly
// node.
JTWGTopo_ModelBuilder::JTWGTopo_ModelBuilder (bool theIsAssembly, const JTWGTopo_ModelBuilder& theParent)
    : myWriteGeneratorName (theParent.myWriteGeneratorName),
      myFileVersion (theParent.myFileVersion),
      myFileNameCounters (theParent.myFileNameCounters),
      myFileNames (theParent.myFileNames),
      myApplicationName (theParent.myApplicationName),
      myLastObjectId (-1),
      myIsAssembly (theIsAssembly),
      myIsRootStatisticsSet (false),
      myHasExtraAssemblyNode (false),
      myLengthUnits (theParent.myLengthUnits)
{}

// Starts a model with the scene graph segment and the root partition. theLastObjectId sets where
// the id counter goes on from, which lets a caller keep new ids clear of those of elements it
// brings along from another model.
const std::shared_ptr<JTBase_Model>& JTWGTopo_ModelBuilder::CreateNewModel (int theVersion, int theLastObjectId)
{
    myFileVersion = theVersion;
    // Atoms and instance numbers belong to one scene graph. An atom kept from an earlier model
    // would put an id into the property table that the new graph does not hold.
    myStringAtoms.clear();
    myInstanceNameCounters.clear();
    myLastObjectId = theLastObjectId;
    myModel        = std::make_shared<JTBase_Model>();
    myModel->Header()->SetDefaults (theVersion);

    const JTBase_GUID anId = JTBase_Tools::GenerateGUID();
    // The scene graph must exist before the first element or property is added, as both go
    // straight into it. Its segment id is then written to the header, which is how the graph is
    // found among the segments.
    myLSG                  = new JTDS_LSG (anId, myModel);
    Add (opencascade::handle<JTBase_DataSegment> (myLSG));
    myModel->Header()->LSGSegmentId = anId;

    myRootPartition                 = new JTE_PartitionNodeElement (NextId());
    myRootPartition->FileName       = "unspecified.jt";
    myRootPartition->PartitionFlags = 1;
    Add (myRootPartition);
    myTopNode = myRootPartition;
    myLSG->PropertyTable.Append (myRootPartition->ObjectId());
    // The decorated name ends in ".asm;0;0:" or ".part;0;0:" after the kind of this builder.
    // CreatePartition, CreateAssembly and CreatePart may replace it later.
    const TCollection_ExtendedString& aBase = myModelName.IsEmpty() ? UnspecifiedName() : myModelName;
    if (myIsAssembly) {
        AddProperty (*myRootPartition, "PartitionType", "Assembly");
        SetName (*myRootPartition, aBase, true);
    } else {
        SetName (*myRootPartition, aBase, true);
    }
    // The extra node sits between the root partition and the content and becomes the top node.
    // UpdateRoot counts it as one more level.
    if (myIsAssembly && myHasExtraAssemblyNode) {
        const opencascade::handle<JTE_MetaDataNodeElement> aNode = new JTE_MetaDataNodeElement (NextId());
        AddToAssembly (aNode, *myRootPartition);
        Add (aNode);
        myTopNode = aNode;
        myLSG->PropertyTable.Append (aNode->ObjectId());
        AddAssemblyMDS (*aNode);
        AddCommonProperties (*aNode);
    }
    return myModel;
}

void JTWGTopo_ModelBuilder::Add (const opencascade::handle<JTBase_Element>& theElement)
{
    // The element is put in the list of graph elements and also registered through InsertElement.
    // Its object id has to be final before this call, which is why AddShape sets ids first.
    myLSG->GraphElements.push_back (theElement);
    myLSG->InsertElement (theElement.get());
}

void JTWGTopo_ModelBuilder::AddAtom (const opencascade::handle<JTBase_Element>& theAtom)
{
    // Atoms go into a list apart from the graph elements but are registered in the same way, so
    // property pairs can be resolved by id.
    myLSG->PropertyAtoms.push_back (theAtom);
    myLSG->InsertElement (theAtom.get());
}

void JTWGTopo_ModelBuilder::Add (const opencascade::handle<JTBase_DataSegment>& theSegment)
{
    myModel->AppendDataSegment (theSegment);
}

void JTWGTopo_ModelBuilder::AddToAssembly (const opencascade::handle<JTE_BaseNodeElement>& theNode, JTE_GroupNodeElement& theGroup)
{
    theGroup.Children.push_back (JTBase_ElementRef (theNode));
}

void JTWGTopo_ModelBuilder::AttachToInstance (const opencascade::handle<JTE_BaseNodeElement>& theNode, JTE_InstanceNodeElement& theInstance)
{
    theInstance.Child = JTBase_ElementRef (theNode);
}

TCollection_ExtendedString JTWGTopo_ModelBuilder::UniqueFileName (const TCollection_ExtendedString& theBase)
{
    // Names are made safe before they are counted: "a/b" and "a_b", or two
    // names alike in their first 128 characters, must not share a file.
    const std::string aBase = JTBase_Tools::ToUTF8 (theBase);
    for (;;) {
        // The counter belongs to the raw name, and the set decides whether the safe name is free.
        // "bolt" used twice gives "bolt.jt" and "bolt_1.jt"; a part really called "bolt_1" then
        // finds its first choice taken and becomes "bolt_1_1.jt".
        const int   k     = (*myFileNameCounters)[aBase]++;
        std::string aName = aBase;
        if (k >= 1) {
            aName += "_" + std::to_string (k);
        }
        const TCollection_ExtendedString aSafe = Base_Helper::FileName (JTWGTopo_ModelBuilder_Text (aName + ".jt"));
        if (myFileNames->insert (JTBase_Tools::ToUTF8 (aSafe)).second) {
            return aSafe;
        }
    }
}

// Makes the partition node in this model and, through theChild, a builder with the child model it
// refers to. The caller fills the child and then calls SyncUp to bring its statistics back to the
// node.
opencascade::handle<JTE_PartitionNodeElement> JTWGTopo_ModelBuilder::CreatePartition (const TCollection_ExtendedString&         theName,
                                                                                      bool                                      theIsAssembly,
                                                                                      boost::shared_ptr<JTWGTopo_ModelBuilder>& theChild)
{
    const TCollection_ExtendedString& aBase = theName.IsEmpty() ? UnspecifiedName() : theName;
    const TCollection_ExtendedString  aFile = UniqueFileName (aBase);

    const opencascade::handle<JTE_PartitionNodeElement> aPartition = new JTE_PartitionNodeElement (NextId());
    aPartition->FileName                                          = aFile;
    aPartition->ResolveReferences (myModel);
    Add (aPartition);

    theChild.reset (new JTWGTopo_ModelBuilder (theIsAssembly, *this));
    theChild->CreateNewModel (myFileVersion);
    // CreateNewModel has given the child root a fixed file name; it is replaced so that the node
    // and the child root name the same file.
    theChild->RootPartition()->FileName = aFile;
    myModel->ChildModels().push_back (theChild->Model());

    // The label uses the plain name and not the unique file name, so two partitions called "bolt"
    // are both labelled "bolt.part;0;0:" while their files differ.
    TCollection_ExtendedString aLabel = aBase;
    aLabel += theIsAssembly ? ".asm;0;0:" : ".part;0;0:";
    // The label is built by hand and set undecorated: decorating here would take the suffix from
    // this builder's kind and mark a part below an assembly as ".asm".
    SetName (*aPartition, aLabel, false);
    theChild->SetName (*theChild->RootPartition(), aLabel, false);
    return aPartition;
}

// A second partition node for a child model that exists already. Node and file name are new
// references to the same child, so its content is not built or written into this scene graph
// again.
opencascade::handle<JTE_PartitionNodeElement> JTWGTopo_ModelBuilder::ClonePartition (const std::shared_ptr<JTBase_Model>& theChild)
{
    const opencascade::handle<JTE_PartitionNodeElement> aClone = new JTE_PartitionNodeElement (NextId());
    aClone->FileName                                          = theChild->FileName();
    aClone->ResolveReferences (myModel);
    Add (aClone);
    myModel->ChildModels().push_back (theChild);
    const opencascade::handle<JTDS_LSG>                 aChildLSG  = theChild->LSG();
    const opencascade::handle<JTE_PartitionNodeElement> aChildRoot = theChild->Root();
    TCollection_ExtendedString                          aName;
    // The name is read with its suffix still on it, so it is set undecorated. A child without a
    // scene graph, root or name leaves the clone unnamed.
    if (!aChildLSG.IsNull() && !aChildRoot.IsNull() && aChildLSG->FindName (aChildRoot.get(), aName, false)) {
        SetName (*aClone, aName, false);
    }
    return aClone;
}

opencascade::handle<JTE_MetaDataNodeElement> JTWGTopo_ModelBuilder::CreateAssembly (const TCollection_ExtendedString& theName)
{
    // Asked before the new node is added, as the answer is about the state without it. It decides
    // at the end which element takes the name.
    const bool                                   isOnlyRoot = HasOnlyRoot();
    const opencascade::handle<JTE_MetaDataNodeElement> aNode = new JTE_MetaDataNodeElement (NextId());
    Add (aNode);
    myLSG->PropertyTable.Append (aNode->ObjectId());
    AddCommonProperties (*aNode);
    AddAssemblyMDS (*aNode);
    // The first assembly of a model names the root partition and stays unnamed itself; later ones
    // carry their own names. An empty name does not replace one that is already set.
    SetName (isOnlyRoot ? static_cast<const JTBase_Element&> (*myRootPartition) : *aNode, theName, true, true);
    return aNode;
}

// Builds a part node, below it a range LOD node, below that one group for each level and in the
// group its shapes. The caller links the part to its parent. A null target gives a part without
// levels.
opencascade::handle<JTE_PartNodeElement> JTWGTopo_ModelBuilder::CreatePart (const opencascade::handle<JTWGTopo_PartTarget>& theTarget,
                                                                           int                                           theDepth,
                                                                           const TCollection_ExtendedString&             theName)
{
    // Taken before the part is added, for the choice of the named element at the end of the
    // method.
    const bool                                      isOnlyRoot = HasOnlyRoot();
    const opencascade::handle<JTE_PartNodeElement>  aPart      = new JTE_PartNodeElement (NextId());
    Add (aPart);
    const opencascade::handle<JTE_RangeLODNodeElement> aLOD = new JTE_RangeLODNodeElement (NextId());
    AddToAssembly (aLOD, *aPart);
    Add (aLOD);

    // the triangles of each level, and its deflections when all are known
    const std::vector<JTWGTopo_PartTarget::LOD> aNoLODs;
    const std::vector<JTWGTopo_PartTarget::LOD>& aLODs = theTarget.IsNull() ? aNoLODs : theTarget->LODs;
    // The text starts with the number of levels, followed by the triangles of each: levels of 120
    // and 40 triangles give "2::120::40", and no levels give "0".
    std::string aTriangles = std::to_string (aLODs.size());
    bool        isValid    = true;
    std::string aChordal, anAngular;
    const double aUnitCoef = JTBase_Tools::UnitCoef (myLengthUnits);
    for (const JTWGTopo_PartTarget::LOD& aLevel : aLODs) {
        int aCount = 0;
        if (!aLevel.first.IsNull()) {
            for (int i = aLevel.first->Lower(); i <= aLevel.first->Upper(); ++i) {
                const opencascade::handle<JTWGMesh_ShapeNodeTarget> aShape = opencascade::handle<JTWGMesh_ShapeNodeTarget>::DownCast (aLevel.first->Value (i));
                // Entries that are not converted shapes, or have no segment, count nothing. Lines
                // and points fail the cast to strips below and count nothing either.
                if (aShape.IsNull() || aShape->Segment.IsNull()) {
                    continue;
                }
                const opencascade::handle<JTE_TriStripSetShapeLODElement> aStrips =
                    opencascade::handle<JTE_TriStripSetShapeLODElement>::DownCast (aShape->Segment->Element());
                if (!aStrips.IsNull()) {
                    aCount += aStrips->PolygonCount();
                }
            }
        }
        aTriangles += "::" + std::to_string (aCount);
        // A single negative deflection marks the whole set as unknown, and then neither list is
        // written. This keeps the number of values equal to the number of levels.
        isValid = isValid && aLevel.second.ChordalDeflection >= 0. && aLevel.second.AngularDeflection >= 0.;
        char aBuffer[64];
        // The chordal deflection is a length and is converted to the model's unit: 0.5 with a
        // coefficient of 10 is written as "0.05". The angular one is not a length and stays as it
        // is.
        std::snprintf (aBuffer, sizeof (aBuffer), "%.7g", aLevel.second.ChordalDeflection / aUnitCoef);
        aChordal += (aChordal.empty() ? "" : " ") + std::string (aBuffer);
        std::snprintf (aBuffer, sizeof (aBuffer), "%.7g", aLevel.second.AngularDeflection);
        anAngular += (anAngular.empty() ? "" : " ") + std::string (aBuffer);
    }
    myLSG->PropertyTable.Append (aPart->ObjectId());
    AddProperty (*aPart, "_nTrisLODs", JTWGTopo_ModelBuilder_Text (aTriangles));
    if (isValid && !aLODs.empty()) {
        AddProperty (*aPart, "Chordal", JTWGTopo_ModelBuilder_Text (aChordal));
        AddProperty (*aPart, "Angular", JTWGTopo_ModelBuilder_Text (anAngular));
    }
    AddCommonProperties (*aPart);
    AddPartMDS (*aPart);
    if (!theTarget.IsNull() && !theTarget->XTBRepSegment.IsNull()) {
        AddXTBRep (theTarget->XTBRepSegment, *aPart);
    }
    for (const JTWGTopo_PartTarget::LOD& aLevel : aLODs) {
        // An empty level gets no group, although it is counted in "_nTrisLODs" with 0 triangles.
        if (aLevel.first.IsNull()) {
            continue;
        }
        const opencascade::handle<JTE_GroupNodeElement> aGroup = new JTE_GroupNodeElement (NextId());
        AddToAssembly (aGroup, *aLOD);
        Add (aGroup);
        for (int i = aLevel.first->Lower(); i <= aLevel.first->Upper(); ++i) {
            AddShape (opencascade::handle<JTWGMesh_ShapeNodeTarget>::DownCast (aLevel.first->Value (i)), *aGroup, theDepth);
        }
    }
    // In a part model where only the root stood before, the root partition takes the name and the
    // part node stays unnamed. Otherwise the part is named itself.
    if (isOnlyRoot && !myIsAssembly) {
        SetName (*myRootPartition, theName, true, true);
    } else {
        SetName (*aPart, theName, true, true);
    }
    return aPart;
}

// The instance has no child yet. AttachToInstance should come before DecorateInstanceName, which
// reads the child for its name and its kind.
opencascade::handle<JTE_InstanceNodeElement> JTWGTopo_ModelBuilder::CreateInstance (const TCollection_ExtendedString& theName, bool theUnspecifiedIfEmpty)
{
    const opencascade::handle<JTE_InstanceNodeElement> anInstance = new JTE_InstanceNodeElement (NextId());
    Add (anInstance);
    SetName (*anInstance, theName, theUnspecifiedIfEmpty, false);
    return anInstance;
}

opencascade::handle<JTE_MaterialAttributeElement> JTWGTopo_ModelBuilder::CreateMaterial()
{
    const opencascade::handle<JTE_MaterialAttributeElement> aMaterial = new JTE_MaterialAttributeElement (NextId());
    Add (aMaterial);
    return aMaterial;
}

opencascade::handle<JTE_LinestyleAttributeElement> JTWGTopo_ModelBuilder::CreateLineStyle()
{
    const opencascade::handle<JTE_LinestyleAttributeElement> aStyle = new JTE_LinestyleAttributeElement (NextId());
    Add (aStyle);
    return aStyle;
}

// Writes the transformation as a 4 by 4 matrix for row vectors, with its translation in the
// model's unit.
opencascade::handle<JTE_GeometricTransformAttributeElement> JTWGTopo_ModelBuilder::CreateTransform (const gp_Trsf& theTransformation)
{
    const opencascade::handle<JTE_GeometricTransformAttributeElement> aTransform = new JTE_GeometricTransformAttributeElement (NextId());
    Add (aTransform);
    const double  u = JTBase_Tools::UnitCoef (myLengthUnits);
    const double  s = theTransformation.ScaleFactor();
    const gp_Mat  R = theTransformation.HVectorialPart();
    const gp_XYZ& T = theTransformation.TranslationPart();
    // the row-vector matrix m, held from its last entry to its first
    double m[16] = {0.};
    // Row j of m takes column j of the rotation, which transposes it for row vectors.
    // HVectorialPart does not include the scale factor, so it is multiplied in here.
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            m[4 * j + i] = s * R.Value (i + 1, j + 1);
        }
    }
    // Only the translation is a length and needs the unit: 250 with a coefficient of 10 becomes
    // 25. Rotation and scale have no unit.
    m[12] = T.X() / u;
    m[13] = T.Y() / u;
    m[14] = T.Z() / u;
    m[15] = 1.;
    // The order is reversed in storage: the closing 1 of m[15] goes to Matrix[0], the X
    // translation of m[12] to Matrix[3] and m[0] to Matrix[15].
    for (int k = 0; k < 16; ++k) {
        aTransform->Matrix[15 - k] = m[k];
    }
    return aTransform;
}

JTDS_LSG::PairList& JTWGTopo_ModelBuilder::Properties (const JTBase_Element& theElement)
{
    JTDS_LSG::PropertyTable_type& aTable = myLSG->PropertyTable;
    // Finds the element's property list or makes an empty one, so callers can append without
    // knowing whether the element has properties yet.
    return aTable.HasProperties (theElement.ObjectId()) ? aTable.Properties (theElement.ObjectId()) : aTable.Append (theElement.ObjectId());
}

// Sets the name outright and replaces one that is there. With theDecorate the suffix follows the
// type of the element; an element of another type, such as an instance, gets none.
void JTWGTopo_ModelBuilder::SetName (const JTBase_Element& theElement, const TCollection_ExtendedString& theName, bool theDecorate)
{
    TCollection_ExtendedString aText = theName;
    if (theDecorate) {
        // The part test has to come before the meta-data test, because a part node can be reached
        // as a meta-data node too and would then be marked ".asm".
        if (dynamic_cast<const JTE_PartNodeElement*> (&theElement)) {
            aText += ".part;0;0:";
        } else if (dynamic_cast<const JTE_PartitionNodeElement*> (&theElement)) {
            aText += myIsAssembly ? ".asm;0;0:" : ".part;0;0:";
        } else if (dynamic_cast<const JTE_MetaDataNodeElement*> (&theElement)) {
            aText += ".asm;0;0:";
        }
    }
    const opencascade::handle<JTE_StringPropertyAtomElement> aKey   = StringElement (JTBase_PropertyHelper::JT_PROP_NAMEString());
    const opencascade::handle<JTE_StringPropertyAtomElement> aValue = StringElement (aText);
    JTDS_LSG::PairList&                                      aList  = Properties (theElement);
    // String atoms are shared within the model, so comparing key ids is enough to find an earlier
    // name. Overwriting its value keeps one name pair in the list, where AddProperty would append
    // a second.
    for (JTDS_LSG::KeyValuePair& aPair : aList) {
        if (aPair.first == aKey->ObjectId()) {
            aPair.second = aValue->ObjectId();
            return;
        }
    }
    aList.emplace_back (aKey->ObjectId(), aValue->ObjectId());
}

// The gentler way to name: an empty name does not erase one that is set. It is replaced by
// "unspecified" only if the caller asks for that and the element has no name so far.
void JTWGTopo_ModelBuilder::SetName (const JTBase_Element&             theElement,
                                     const TCollection_ExtendedString& theName,
                                     bool                              theUnspecifiedIfEmpty,
                                     bool                              theDecorate)
{
    if (!theName.IsEmpty()) {
        SetName (theElement, theName, theDecorate);
        return;
    }
    TCollection_ExtendedString anOld;
    if (theUnspecifiedIfEmpty && !myLSG->FindName (&theElement, anOld, false)) {
        SetName (theElement, UnspecifiedName(), theDecorate);
    }
}

TCollection_ExtendedString JTWGTopo_ModelBuilder::Name (const JTBase_Element& theElement, bool theRemoveSuffix) const
{
    TCollection_ExtendedString aName;
    // The result of FindName is not tested, so an element without a name gives an empty text,
    // which DecorateInstanceName relies on.
    myLSG->FindName (&theElement, aName, theRemoveSuffix);
    return aName;
}

bool JTWGTopo_ModelBuilder::IsPartInstance (const JTE_InstanceNodeElement& theInstance) const
{
    const JTBase_Element* aChild = theInstance.Child.get();
    // The type settles the answer for part and assembly nodes. As in SetName, the part is tested
    // first because a part node may pass the meta-data test as well.
    if (dynamic_cast<const JTE_PartNodeElement*> (aChild)) {
        return true;
    }
    if (!aChild || dynamic_cast<const JTE_MetaDataNodeElement*> (aChild)) {
        return false;
    }
    // A partition does not show by its type what it holds, so its name is read with the suffix
    // kept. CreatePartition puts ".part;" or ".asm;" there.
    return JTBase_Tools::ToUTF8 (Name (*aChild, false)).find (".part;") != std::string::npos;
}

// Gives the instance a name with a running number. Its own name is used first, then that of its
// child, then "unspecified". An instance without a child is marked as an assembly.
void JTWGTopo_ModelBuilder::DecorateInstanceName (const JTE_InstanceNodeElement& theInstance)
{
    TCollection_ExtendedString aText = Name (theInstance, true);
    if (aText.IsEmpty() && theInstance.Child.get()) {
        aText = Name (*theInstance.Child.get(), true);
    }
    if (aText.IsEmpty()) {
        aText = UnspecifiedName();
    }
    aText += IsPartInstance (theInstance) ? ".part;0;" : ".asm;0;";
    // The suffix is part of the counted text, so parts and assemblies of one name are numbered
    // apart. Two instances of a part "bolt" become "bolt.part;0;0:" and "bolt.part;0;1:". Each
    // call uses up a number, so it should run once per instance.
    const int k = myInstanceNameCounters[JTBase_Tools::ToUTF8 (aText)]++;
    aText += JTWGTopo_ModelBuilder_Text (std::to_string (k) + ":");
    SetName (theInstance, aText, false);
}

namespace {

//! Adds a shape's or a partition's boxes, area and counts into the root.
template <typename T>
void JTWGTopo_ModelBuilder_Accumulate (JTE_PartitionNodeElement& theRoot, bool& theIsSet, const T& theNode, int theDepth)
{
    // The first node's boxes are copied and not merged, so the limits the root was created with
    // take no part in the union.
    if (!theIsSet) {
        theRoot.TransformedBox   = theNode.TransformedBox;
        theRoot.UntransformedBox = theNode.UntransformedBox;
    } else {
        JTWGTopo_ModelBuilder_Extend (theRoot.TransformedBox, theNode.TransformedBox);
        JTWGTopo_ModelBuilder_Extend (theRoot.UntransformedBox, theNode.UntransformedBox);
    }
    theIsSet = true;
    theRoot.Area += theNode.Area;
    for (int i = 0; i < 2; ++i) {
        // Vertices and polygons add up, while the node count keeps the longest path. Shapes of 100
        // and 50 vertices give 150.
        theRoot.VertexCountRange[i] += theNode.VertexCountRange[i];
        theRoot.PolygonCountRange[i] += theNode.PolygonCountRange[i];
        theRoot.NodeCountRange[i] = std::max (theRoot.NodeCountRange[i], theNode.NodeCountRange[i] + theDepth);
    }
}

} // namespace

void JTWGTopo_ModelBuilder::UpdateRoot (const JTE_BaseShapeNodeElement& theNode, int theDepth)
{
    // The added 1 stands for the root partition itself, and one more is added if the extra
    // assembly node is there. A shape of a part at depth 0 comes with depth 3 and node count 1, so
    // the root gets 1 + 3 + 1 = 5: root, part, range LOD, group and shape.
    JTWGTopo_ModelBuilder_Accumulate (*myRootPartition, myIsRootStatisticsSet, theNode, theDepth + (myHasExtraAssemblyNode ? 1 : 0) + 1);
}

void JTWGTopo_ModelBuilder::UpdateRoot (const JTE_PartitionNodeElement& theNode, int theDepth)
{
    JTWGTopo_ModelBuilder_Accumulate (*myRootPartition, myIsRootStatisticsSet, theNode, theDepth + (myHasExtraAssemblyNode ? 1 : 0) + 1);
}

// Copies the statistics of a finished child root to the partition node that refers to it. Call it
// once the child is filled, as later changes to the child do not reach the node.
void JTWGTopo_ModelBuilder::SyncUp (JTE_PartitionNodeElement& theTarget, const JTE_PartitionNodeElement& theChildRoot, int theDepth)
{
    theTarget.PartitionFlags   = theChildRoot.PartitionFlags;
    theTarget.TransformedBox   = theChildRoot.TransformedBox;
    theTarget.Area             = theChildRoot.Area;
    theTarget.UntransformedBox = theChildRoot.UntransformedBox;
    for (int i = 0; i < 2; ++i) {
        theTarget.VertexCountRange[i]  = theChildRoot.VertexCountRange[i];
        theTarget.NodeCountRange[i]    = theChildRoot.NodeCountRange[i];
        theTarget.PolygonCountRange[i] = theChildRoot.PolygonCountRange[i];
    }
    // The copy must be done before this call, because the sums for this model's root are taken
    // from theTarget.
    UpdateRoot (theTarget, theDepth);
}

// Returns the one atom of this model with the given text and makes it on first use. Equal texts
// therefore have equal ids, which the search for the name key depends on.
opencascade::handle<JTE_StringPropertyAtomElement> JTWGTopo_ModelBuilder::StringElement (const TCollection_ExtendedString& theText)
{
    // The reference points into the map, so filling a null entry also stores the new atom for the
    // next request.
    opencascade::handle<JTE_StringPropertyAtomElement>& anAtom = myStringAtoms[JTWGTopo_ModelBuilder_Key (theText)];
    if (anAtom.IsNull()) {
        anAtom        = new JTE_StringPropertyAtomElement (NextId());
        anAtom->Value = theText;
        AddAtom (anAtom);
    }
    return anAtom;
}

// Appends a pair without looking for the key, so a second call with the same key leaves both pairs
// in the list.
void JTWGTopo_ModelBuilder::AddProperty (const JTBase_Element& theElement, const TCollection_ExtendedString& theKey, const TCollection_ExtendedString& theValue)
{
    const int aKey   = StringElement (theKey)->ObjectId();
    const int aValue = StringElement (theValue)->ObjectId();
    Properties (theElement).emplace_back (aKey, aValue);
}

namespace {

//! The meta-data segment the element's "JT_LLPROP_METADATA" names.
opencascade::handle<JTDS_MetaDataSegment> JTWGTopo_ModelBuilder_FindMDS (const JTBase_Model& theModel, const JTBase_Element& theElement)
{
    const opencascade::handle<JTDS_LSG> anLSG = theModel.LSG();
    // The table is asked first, so an element without properties gives a null segment and not a
    // failed lookup.
    if (anLSG.IsNull() || !anLSG->PropertyTable.HasProperties (theElement.ObjectId())) {
        return opencascade::handle<JTDS_MetaDataSegment>();
    }
    for (const JTDS_LSG::KeyValuePair& aPair : anLSG->PropertyTable.Properties (theElement.ObjectId())) {
        const opencascade::handle<JTE_LateLoadedPropertyAtomElement> aValue =
            opencascade::handle<JTE_LateLoadedPropertyAtomElement>::DownCast (anLSG->Element (aPair.second));
        const opencascade::handle<JTE_StringPropertyAtomElement> aKey =
            opencascade::handle<JTE_StringPropertyAtomElement>::DownCast (anLSG->Element (aPair.first));
        // Late-loaded atoms serve several kinds of segments, so the key text decides. The first
        // match ends the search, and the result is null if the segment is absent or of another
        // type.
        if (!aValue.IsNull() && !aKey.IsNull() && aKey->Value == "JT_LLPROP_METADATA") {
            return opencascade::handle<JTDS_MetaDataSegment>::DownCast (theModel.DataSegment (aValue->SegmentId));
        }
    }
    return opencascade::handle<JTDS_MetaDataSegment>();
}

} // namespace

opencascade::handle<JTE_PropertyProxyMetaDataElement> JTWGTopo_ModelBuilder::FindProperty (const std::shared_ptr<JTBase_Model>& theModel,
                                                                                           const JTBase_Element&                theElement)
{
    // The model is a parameter, so models other than the one being built can be searched too. A
    // null model gives a null result.
    const opencascade::handle<JTDS_MetaDataSegment> aSegment = theModel ? JTWGTopo_ModelBuilder_FindMDS (*theModel, theElement)
                                                                         : opencascade::handle<JTDS_MetaDataSegment>();
    return aSegment.IsNull() ? opencascade::handle<JTE_PropertyProxyMetaDataElement>()
                             : opencascade::handle<JTE_PropertyProxyMetaDataElement>::DownCast (aSegment->Element());
}

opencascade::handle<JTE_PropertyProxyMetaDataElement> JTWGTopo_ModelBuilder::FindOrCreateProperty (const JTBase_Element& theElement)
{
    opencascade::handle<JTE_PropertyProxyMetaDataElement> aProxy = FindProperty (myModel, theElement);
    // A segment is added only if the search finds no proxy, so repeated calls keep filling the
    // same one.
    if (aProxy.IsNull()) {
        aProxy = opencascade::handle<JTE_PropertyProxyMetaDataElement>::DownCast (AddEmptyMDS (theElement)->Element());
    }
    return aProxy;
}

// Makes a meta-data segment with an empty property proxy and links it to the element under the key
// that JTWGTopo_ModelBuilder_FindMDS looks for. The caller adds the entries to the proxy
// afterwards.
opencascade::handle<JTDS_MetaDataSegment> JTWGTopo_ModelBuilder::AddEmptyMDS (const JTBase_Element& theElement)
{
    const opencascade::handle<JTDS_MetaDataSegment> aSegment = new JTDS_MetaDataSegment (JTBase_Tools::GenerateGUID());
    aSegment->AddElement (new JTE_PropertyProxyMetaDataElement (0));
    Add (opencascade::handle<JTBase_DataSegment> (aSegment));
    AddLateLoadedProperty (aSegment, theElement, StringElement ("JT_LLPROP_METADATA"));
    return aSegment;
}

// Adds the meta-data segment of a part with up to three entries: generator, date and application.
// Each depends on its own setting, so the proxy may also stay empty.
opencascade::handle<JTDS_MetaDataSegment> JTWGTopo_ModelBuilder::AddPartMDS (const JTBase_Element& theElement)
{
    const opencascade::handle<JTDS_MetaDataSegment>             aSegment = AddEmptyMDS (theElement);
    const opencascade::handle<JTE_PropertyProxyMetaDataElement> aProxy =
        opencascade::handle<JTE_PropertyProxyMetaDataElement>::DownCast (aSegment->Element());
    if (myWriteGeneratorName) {
        aProxy->Properties.emplace_back ("Translator Version::",
                                         JTWGTopo_ModelBuilder_Text (std::string ("CAD Tornavell 3.7.0 (") + Base_Helper::ProductDomain() + ")"));
    }
    // The time of writing, as the other writers' time stamps, unless every
    // write of one model is to give the same bytes.
    if (!Base_Settings::Default()->BoolValue (Base_Settings::Writer_DeterministicWrite, false)) {
        const std::time_t                      aNow = std::time (nullptr);
        std::tm                                aLocal {};
        JTE_DatePropertyAtomElement::Data_type aDate;
        // If the local time cannot be had, the entry is still written, with the date in its
        // default state. localtime_r fills the caller's own structure and not a buffer shared
        // between threads.
        if (localtime_r (&aNow, &aLocal)) {
            aDate.Set (&aLocal);
        }
        aProxy->Properties.emplace_back ("Translation Date::", aDate);
    }
    if (!myApplicationName.IsEmpty()) {
        aProxy->Properties.emplace_back ("CAD Source::", myApplicationName);
    }
    return aSegment;
}

// Ties a segment to an element by a property whose value is a late-loaded atom. The atom holds the
// segment's id and type and not its content. The segment itself must be added to the model
// separately, as the callers here do.
opencascade::handle<JTE_LateLoadedPropertyAtomElement> JTWGTopo_ModelBuilder::AddLateLoadedProperty (
    const opencascade::handle<JTBase_DataSegment>&            theSegment,
    const JTBase_Element&                                     theElement,
    const opencascade::handle<JTE_StringPropertyAtomElement>& theKey)
{
    const opencascade::handle<JTE_LateLoadedPropertyAtomElement> anAtom = new JTE_LateLoadedPropertyAtomElement (NextId());
    anAtom->SegmentId                                                  = theSegment->SegmentId();
    anAtom->SegmentType                                                = theSegment->TypeId();
    anAtom->ReservedValue                                              = 1;
    // The payload takes an id of its own from the same counter, so one call uses two ids.
    anAtom->PayloadObjectId                                            = NextId();
    AddAtom (anAtom);
    Properties (theElement).emplace_back (theKey->ObjectId(), anAtom->ObjectId());
    return anAtom;
}

// Puts a converted shape into the model: segment, shape node, attributes, statistics and
// properties. A target without a node or segment is passed over silently, so the group simply has
// one child fewer.
void JTWGTopo_ModelBuilder::AddShape (const opencascade::handle<JTWGMesh_ShapeNodeTarget>& theTarget, JTE_GroupNodeElement& theGroup, int theDepth)
{
    if (theTarget.IsNull() || theTarget->ShapeNode.IsNull() || theTarget->Segment.IsNull()) {
        return;
    }
    Add (opencascade::handle<JTBase_DataSegment> (theTarget->Segment));
    const opencascade::handle<JTE_VertexShapeLODElement> aLOD = opencascade::handle<JTE_VertexShapeLODElement>::DownCast (theTarget->Segment->Element());
    if (!aLOD.IsNull()) {
        if (JTE_VertexShapeLODElement::DataV9* aData = dynamic_cast<JTE_VertexShapeLODElement::DataV9*> (aLOD->Data.get())) {
            // The vertex records need an id that is distinct in this model, and the shape driver
            // has no access to the counter. It is therefore filled in at this point.
            aData->TopoMeshLODData().VertexRecordsObjectId = NextId();
        }
    }
    const opencascade::handle<JTE_VertexShapeNodeElement>& aNode = theTarget->ShapeNode;
    // The node was created without an id from this model. The id has to be set before Add
    // registers the node and before the property table uses it as a key.
    aNode->SetObjectId (NextId());
    Add (aNode);
    AddToAssembly (aNode, theGroup);
    if (!theTarget->Attributes.IsNull()) {
        for (int i = 1; i <= theTarget->Attributes->Length(); ++i) {
            const opencascade::handle<JTBase_Element> anAttribute = opencascade::handle<JTBase_Element>::DownCast (theTarget->Attributes->Value (i));
            if (anAttribute.IsNull()) {
                continue;
            }
            // One attribute object may serve several shapes. It gets an id and a place in the
            // graph on its first use only, while each shape still refers to it; a new id on a
            // later use would break the entry already registered.
            if (myAddedAttributes.insert (anAttribute.get()).second) {
                anAttribute->SetObjectId (NextId());
                Add (anAttribute);
            }
            aNode->Attributes.push_back (JTBase_ElementRef (anAttribute));
        }
    }
    // The 3 covers the levels from the part down to the shape: range LOD, group and shape node.
    UpdateRoot (*aNode, theDepth + 3);
    const opencascade::handle<JTE_StringPropertyAtomElement> anImpl   = StringElement ("JT_LLPROP_SHAPEIMPL");
    const opencascade::handle<JTE_StringPropertyAtomElement> aParams  = StringElement ("JT_PROP_SIMP_PARAMS");
    const opencascade::handle<JTE_StringPropertyAtomElement> aRatio   = StringElement (":LOD selection ratio=1.000000");
    const opencascade::handle<JTE_StringPropertyAtomElement> aSimp    = StringElement ("JT_PROP_SIMP_NAME");
    const opencascade::handle<JTE_StringPropertyAtomElement> aStripper = StringElement ("JtTriStripper");
    JTDS_LSG::PairList& aList = myLSG->PropertyTable.Append (aNode->ObjectId());
    aList.emplace_back (aParams->ObjectId(), aRatio->ObjectId());
    aList.emplace_back (aSimp->ObjectId(), aStripper->ObjectId());
    // Links the node to its LOD segment. The segment was added above, so the id held by the atom
    // can be resolved in this model.
    AddLateLoadedProperty (theTarget->Segment, *aNode, anImpl);
}

// Adds the segment to the model and gives the element two properties: the type of the originating
// boundary representation as plain text, and the late-loaded link to the segment.
void JTWGTopo_ModelBuilder::AddXTBRep (const opencascade::handle<JTDS_XTBRepSegment>& theSegment, const JTBase_Element& theElement)
{
    Add (opencascade::handle<JTBase_DataSegment> (theSegment));
    const opencascade::handle<JTE_StringPropertyAtomElement> aType  = StringElement ("JT_PROP_ORIGINATING_BREPTYPE");
    const opencascade::handle<JTE_StringPropertyAtomElement> aValue = StringElement ("XTBrep");
    const opencascade::handle<JTE_StringPropertyAtomElement> aKey   = StringElement ("JT_LLPROP_XTBREP");
    Properties (theElement).emplace_back (aType->ObjectId(), aValue->ObjectId());
    AddLateLoadedProperty (theSegment, theElement, aKey);
}

// Appends the length unit and the PMI hint. The pairs are added without a search for earlier ones,
// so this should run once for an element.
void JTWGTopo_ModelBuilder::AddCommonProperties (const JTBase_Element& theElement)
{
    const opencascade::handle<JTE_StringPropertyAtomElement> aUnitsKey = StringElement (JTBase_PropertyHelper::JT_PROP_MEASUREMENT_UNITSString());
    const opencascade::handle<JTE_StringPropertyAtomElement> aUnits    = StringElement (JTBase_Tools::Units (myLengthUnits));
    const opencascade::handle<JTE_StringPropertyAtomElement> aHintKey  = StringElement ("JT_PMI_CONTENT_HINT");
    const opencascade::handle<JTE_StringPropertyAtomElement> aHint     = StringElement ("none");
    JTDS_LSG::PairList&                                      aList     = Properties (theElement);
    aList.emplace_back (aUnitsKey->ObjectId(), aUnits->ObjectId());
    aList.emplace_back (aHintKey->ObjectId(), aHint->ObjectId());
}

JTWGTopo_ModelBuilder::AttributeList* JTWGTopo_ModelBuilder::FindAppearance (const ModelData_Appearance& theAppearance)
{
    const auto anIt = myAppearanceCache.find (theAppearance);
    // A null pointer means the appearance has not been met. A list that is present but empty
    // counts as found, so callers must test the pointer and not the length.
    return anIt == myAppearanceCache.end() ? nullptr : &anIt->second;
}

JTWGTopo_ModelBuilder::AttributeList& JTWGTopo_ModelBuilder::AddAppearance (const ModelData_Appearance& theAppearance)
{
    // Returns the entry for the caller to fill, making an empty one if there is none. An existing
    // entry comes back with its content.
    return myAppearanceCache[theAppearance];
}

namespace {

//! The largest object id of a scene graph's atoms and elements, plus one
//! per element met.
class JTDS_MaxIdFinder : public JTDS_LSGGraphCombinedElementVisitor
{
public:
    // Stays above the ids met so far, because each step takes the larger of counter and id and
    // adds one. Ids 7, 3 and 9 take it from 0 to 8, 9 and 10.
    int Counter = 0;

    using JTDS_LSGGraphCombinedElementVisitor::VisitEnter;
    using JTDS_LSGGraphCombinedElementVisitor::VisitLeave;
    using JTDS_LSGGraphCombinedElementVisitor::operator();

    bool VisitEnter (const JTDS_LSG& theLSG) override
    {
        // Atoms are not nodes of the graph, so they are counted here on entering the scene graph.
        // Nodes, attributes and lights follow in the other overloads.
        for (const opencascade::handle<JTBase_Element>& anAtom : theLSG.PropertyAtoms) {
            if (!anAtom.IsNull()) {
                Counter = std::max (Counter, anAtom->ObjectId()) + 1;
            }
        }
        return true;
    }
    bool VisitEnter (const JTE_BaseNodeElement& theNode) override
    {
        Counter = std::max (Counter, theNode.ObjectId()) + 1;
        return true;
    }
    void VisitLeave (const JTE_BaseNodeElement&) override {}
    void operator() (const JTE_BaseAttributeData& theAttribute) override { Counter = std::max (Counter, theAttribute.ObjectId()) + 1; }
    void operator() (const JTE_BaseLightData& theLight) override { Counter = std::max (Counter, theLight.ObjectId()) + 1; }
};

//! Adds the late-loaded segments of an element to the target model.
class JTDS_DataSegmentAppender : public JTDS_LSG::DataSegmentFunctor, private Base_NoCopy
{
public:
    explicit JTDS_DataSegmentAppender (JTWGTopo_ModelBuilder& theBuilder) : myBuilder (theBuilder) {}

    void operator() (const JTBase_DataSegment* theSegment, const JTDS_LSG::KeyValuePair&) override
    {
        // Several elements may refer to one segment, so it is added only if the target model has
        // none with its id. The object is shared with the source model, which is why const is cast
        // away.
        if (theSegment && !myBuilder.Model()->HasDataSegment (theSegment->SegmentId())) {
            myBuilder.Add (opencascade::handle<JTBase_DataSegment> (const_cast<JTBase_DataSegment*> (theSegment)));
        }
    }

private:
    JTWGTopo_ModelBuilder& myBuilder;
};

//! Adds every element it meets to the target scene graph with its
//! properties and late-loaded segments, each once.
class JTDS_LSGElementAppender : public JTDS_LSGGraphCombinedElementVisitor, private Base_NoCopy
{
public:
    JTDS_LSGElementAppender (const JTDS_LSG& theSource, JTWGTopo_ModelBuilder& theBuilder) : mySource (theSource), myBuilder (theBuilder) {}

    using JTDS_LSGGraphCombinedElementVisitor::VisitEnter;
    using JTDS_LSGGraphCombinedElementVisitor::VisitLeave;
    using JTDS_LSGGraphCombinedElementVisitor::operator();

    bool VisitEnter (const JTE_BaseNodeElement& theNode) override
    {
        Append (theNode);
        return true;
    }
    void VisitLeave (const JTE_BaseNodeElement&) override {}
    void operator() (const JTE_BaseAttributeData& theAttribute) override { Append (theAttribute); }
    void operator() (const JTE_BaseLightData& theLight) override { Append (theLight); }

private:
    // Brings one element over with its old object id. The element itself is shared with the source
    // and not cloned, so a later change to it shows in both models.
    void Append (const JTBase_Element& theElement)
    {
        const JTDS_LSG& aTarget = *myBuilder.LSG();
        // An element reached by several paths is taken on the first one. The test goes by id,
        // which is why the new model's own ids must not overlap those of the source.
        if (!aTarget.Element (theElement.ObjectId()).IsNull()) {
            return;
        }
        myBuilder.Add (opencascade::handle<JTBase_Element> (const_cast<JTBase_Element*> (&theElement)));
        if (mySource.PropertyTable.HasProperties (theElement.ObjectId())) {
            const JTDS_LSG::PairList& aPairs = mySource.PropertyTable.Properties (theElement.ObjectId());
            JTDS_LSG::PairList&       aList  = myBuilder.LSG()->PropertyTable.Append (theElement.ObjectId());
            // The pairs hold ids and not objects, so the list can be copied as it is, provided
            // that the atoms they name come along with their ids unchanged.
            aList                            = aPairs;
            for (const JTDS_LSG::KeyValuePair& aPair : aPairs) {
                for (const int anId : {aPair.first, aPair.second}) {
                    const opencascade::handle<JTBase_Element> anAtom = mySource.Element (anId);
                    // An atom shared by several elements, such as the name key, is added once. An
                    // id that the source cannot resolve is left out.
                    if (!anAtom.IsNull() && aTarget.Element (anId).IsNull()) {
                        myBuilder.AddAtom (anAtom);
                    }
                }
            }
        }
        JTDS_DataSegmentAppender anAppender (myBuilder);
        // The segments are found through the element's late-loaded properties in the source graph,
        // and the functor passes them on to the new model.
        mySource.ApplyToLateLoadedDataSegment (&theElement, anAppender);
    }

private:
    const JTDS_LSG&        mySource;
    JTWGTopo_ModelBuilder& myBuilder;
};

} // namespace

// Makes a separate model out of one part or assembly of theSource, with all that hangs below the
// node. The result is null if the source has no scene graph.
std::shared_ptr<JTBase_Model> JTWGTopo_ModelBuilder::CreateNewModel (const JTBase_Model& theSource, const JTE_MetaDataNodeElement& theNode)
{
    const opencascade::handle<JTDS_LSG> aSource = theSource.LSG();
    if (aSource.IsNull()) {
        return std::shared_ptr<JTBase_Model>();
    }
    // A part is also accepted as a meta-data node. The test decides whether the new root partition
    // is set up and named as a part or as an assembly.
    const bool isPart = dynamic_cast<const JTE_PartNodeElement*> (&theNode) != nullptr;
    JTDS_MaxIdFinder aFinder;
    aSource->Accept (aFinder);
    JTWGTopo_ModelBuilder aBuilder (!isPart, false, JTBase_Units_Millimeters, TCollection_ExtendedString());
    // The id counter starts from the finder's result, so the new root partition and its atoms get
    // ids beyond those counted, and the elements brought over can keep theirs.
    const std::shared_ptr<JTBase_Model> aModel = aBuilder.CreateNewModel (theSource.Header()->Version(), aFinder.Counter);
    AddToAssembly (opencascade::handle<JTE_BaseNodeElement> (const_cast<JTE_MetaDataNodeElement*> (&theNode)), *aBuilder.RootPartition());
    // the node is walked by hand: a walk of the source may be inside it
    // already, and a node refuses a second walk of itself
    JTDS_LSGElementAppender anAppender (*aSource, aBuilder);
    // VisitEnter adds the node itself, and the next two calls cover its attributes and everything
    // below it. Leaving out the first would leave the root partition with a child that the new
    // graph does not list.
    anAppender.VisitEnter (static_cast<const JTE_BaseNodeElement&> (theNode));
    theNode.AcceptAttributes (anAppender);
    theNode.AcceptChildren (anAppender);
    return aModel;
}

} // namespace internal
} // namespace velto
