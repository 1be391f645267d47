// Attributes of source entities copied onto the subshapes they were
// converted into, also when healing split them.

#include <Base_ConstantMessageContextProviderV2.hxx>
#include <Base_GDriverApplier.hxx>
#include <Base_GeneratorV2.hxx>
#include <Base_GMapperTypeTraits.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_AppearanceRepository.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Face.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_PMIData.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_ShapeFactory.hxx>
#include <ModelG_ReaderHelper.hxx>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepTools_ReShape.hxx>
#include <BRep_Builder.hxx>
#include <TCollection_ExtendedString.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_HShape.hxx>
#include <TopoDS_Shell.hxx>

#include <gtest/gtest.h>

#include <map>
#include <thread>
#include <vector>

namespace ModelG_SubshapeAttributesTest {

using velto::Base_UTF16String;
using velto::ModelData_BaseObject;
using velto::ModelData_BRepRepresentation;
using velto::ModelData_Color;
using velto::ModelData_Layer;
using velto::ModelData_PropertyTable;
using velto::internal::Base_GeneratorV2;
using velto::internal::ModelData_AppearanceRepository;
using velto::internal::ModelG_ReaderHelper;
using velto::internal::ModelG_SubshapeModifier;

// The tests use two families of source objects: those held by this pointer, converted through an
// applier, and OCCT transients, whose results are bound directly.
typedef boost::intrusive_ptr<velto::internal::Base_HandledObject> Handled;

// Carries no data: its identity is all that matters, as the key under which a result is bound.
class Entity : public Standard_Transient
{
    DEFINE_STANDARD_RTTI_INLINE (Entity, Standard_Transient)
};

// Also without data. Its address selects the face in the applier's table.
class Record : public velto::internal::Base_HandledObject
{
};

// Makes a unit square in the plane z = 0, so Square (10.) spans x from 10 to 11. Each call builds
// new topology: two faces made with the same argument are still different shapes to a map or a
// re-shaper.
TopoDS_Face Square (double theX)
{
    // The last argument closes the polygon. Without it the fourth edge would be absent and the
    // wire could not bound a face.
    BRepBuilderAPI_MakePolygon aPoly (gp_Pnt (theX, 0, 0), gp_Pnt (theX + 1, 0, 0), gp_Pnt (theX + 1, 1, 0),
                                      gp_Pnt (theX, 1, 0), Standard_True);
    return BRepBuilderAPI_MakeFace (aPoly.Wire());
}

//! Converts records into the faces of a table.
class FaceApplier : public velto::internal::Base_GDriverApplier<Handled>
{
public:
    void operator() (const Handled& theSource, opencascade::handle<Standard_Transient>& theResult,
                     velto::internal::Base_GDriverContext&) override
    {
        // The face must be in the table before the conversion starts, because operator[] inserts a
        // null shape for an unknown record. The shape is wrapped since a TopoDS_Shape is not
        // itself a transient object.
        theResult = new TopoDS_HShape (myFaces[theSource.get()]);
    }
    // Keyed by raw address, which does not keep the record alive. The caller has to hold the
    // record for as long as its entry is used.
    std::map<const void*, TopoDS_Shape> myFaces;
};

//! A generator with a transient mapper (results bound by hand) and a
//! handled-object mapper over a face table.
struct Conversion
{
    Conversion() : myGenerator (Base_GeneratorV2::Create (false, 1., 1., nullptr, nullptr)),
                   myApplier (new FaceApplier()), myReShape (new BRepTools_ReShape())
    {
        typedef velto::internal::Base_GeneratorImplV2::TransientMapper Mapper;
        typedef velto::internal::Base_GMapperTypeTraits<opencascade::handle<Standard_Transient>> Traits;
        boost::shared_ptr<Mapper> aMapper (new Mapper());
        // The driver map is left empty: results for transient entities come from the Bind() call
        // in Converted(), not from a driver.
        aMapper->SetDrivers (boost::shared_ptr<Mapper::DriverMapType> (new Mapper::DriverMapType()));
        aMapper->SetBinderFactories (Traits::DefaultBinders());
        aMapper->SetMessageContextProvider (boost::shared_ptr<Mapper::MessageContextProviderType> (
            new velto::internal::Base_ConstantMessageContextProviderV2<opencascade::handle<Standard_Transient>> (
                TCollection_ExtendedString())));
        // The mapper has to be in place before Converted() is first called, which binds its
        // results through this same generator.
        myGenerator->Impl().myTransientMapper = aMapper;
        // The applier is also kept as a member, so ConvertedRecord() can go on adding faces after
        // it has been registered here.
        myGenerator->Impl().AddHandledObjectMapper (myApplier, nullptr);
    }

    //! A converted entity whose result is theShape.
    opencascade::handle<Entity> Converted (const TopoDS_Shape& theShape)
    {
        opencascade::handle<Entity> anEntity = new Entity();
        myGenerator->Impl().Bind (opencascade::handle<Standard_Transient> (anEntity), new TopoDS_HShape (theShape));
        return anEntity;
    }

    //! A converted record whose result is theShape.
    Handled ConvertedRecord (const TopoDS_Shape& theShape)
    {
        Handled aRecord (new Record());
        // Must come before Paste(), which runs the applier and looks the face up under this
        // address.
        myApplier->myFaces[aRecord.get()] = theShape;
        opencascade::handle<Standard_Transient> aResult;
        // The result is needed just to make the call; what matters is that the generator now knows
        // the record as converted. EXPECT is used because the ASSERT macros return without a
        // value, which a function returning a record cannot do.
        EXPECT_TRUE (myGenerator->Paste (aRecord, aResult, false));
        return aRecord;
    }

    boost::shared_ptr<Base_GeneratorV2>  myGenerator;
    boost::shared_ptr<FaceApplier>       myApplier;
    // Holds the replacements made by healing. It starts empty, and a test calls Replace() to
    // simulate a split.
    opencascade::handle<BRepTools_ReShape> myReShape;
};

//! Three squares in a shell, and a representation holding them.
struct SplitFace
{
    SplitFace() : myRep ((ModelData_BaseObject::initialized()))
    {
        BRep_Builder aBuilder;
        aBuilder.MakeShell (myShell);
        for (int i = 0; i < 3; ++i) {
            // The pieces lie at x = 10 to 13, away from the original at x = 0 to 1. They are kept
            // in a vector so that the tests can query the very faces that went into the shell.
            myPieces.push_back (Square (10. + i));
            aBuilder.Add (myShell, myPieces.back());
        }
        myRep.Add (velto::ModelData_ShapeFactory::Create (myShell));
    }

    TopoDS_Shell               myShell;
    std::vector<TopoDS_Face>   myPieces;
    ModelData_BRepRepresentation myRep;
};

// Kept as a named constant because the colour is passed by address, a null pointer meaning that
// there is no colour.
const ModelData_Color THE_RED (1.f, 0.f, 0.f, 1.f);

TEST (ModelG_SubshapeAttributesTest, SplitFaceGivesEachPieceTheAttributes)
{
    Conversion aConversion;
    SplitFace  aSplit;
    const TopoDS_Face anOriginal = Square (0.);
    const opencascade::handle<Entity> anEntity = aConversion.Converted (anOriginal);
    // The generator still knows the entity by its original face, which is not part of the
    // representation. Just the re-shaper leads from there to the shell and its three faces.
    aConversion.myReShape->Replace (anOriginal, aSplit.myShell);

    ModelData_AppearanceRepository aRepository;
    ModelData_PropertyTable aTable ((ModelData_BaseObject::initialized()));
    aTable.Add (Base_UTF16String ("mass"), 2.5);
    const std::vector<ModelData_Layer> aLayers { ModelData_Layer (Base_UTF16String ("L1")),
                                                 ModelData_Layer (Base_UTF16String ("L2")) };
    ModelG_ReaderHelper::SetSubshapeAttributes (anEntity, *aConversion.myGenerator, aConversion.myReShape, aSplit.myRep,
                                                TCollection_ExtendedString ("face 7"), aRepository, &THE_RED, aTable,
                                                &aLayers);

    // The colour was already registered by the call above, so this insertion must hand back the
    // existing appearance. The size check at the end of the test confirms that no second one was
    // added.
    const velto::ModelData_Appearance& aShared = aRepository.Insert (THE_RED);
    for (const TopoDS_Face& aPiece : aSplit.myPieces) {
        EXPECT_TRUE (aSplit.myRep.Name (aPiece) == Base_UTF16String ("face 7"));
        // Comparing the implementations tests for the same object, not merely for an equal colour.
        EXPECT_EQ (aSplit.myRep.Appearance (aPiece).Impl(), aShared.Impl()); // one appearance for all
        EXPECT_TRUE (aSplit.myRep.PropertyTable (aPiece) == aTable);
        EXPECT_TRUE (aSplit.myRep.FindInLayer (aPiece, aLayers[0]));
        EXPECT_TRUE (aSplit.myRep.FindInLayer (aPiece, aLayers[1]));
    }
    // The shell is what directly replaced the original, but the attributes go to the faces in it
    // and the shell itself stays bare.
    EXPECT_TRUE (aSplit.myRep.Name (aSplit.myShell).IsEmpty());
    EXPECT_TRUE (aSplit.myRep.Appearance (aSplit.myShell).IsNull());
    EXPECT_FALSE (aSplit.myRep.FindInLayer (aSplit.myShell, aLayers[0]));
    EXPECT_EQ (aRepository.AppearanceSet().size(), 1u);
}

TEST (ModelG_SubshapeAttributesTest, WholeResultUnconvertedEntityAndNothingToSet)
{
    Conversion aConversion;
    const TopoDS_Face aFace = Square (0.);
    ModelData_BRepRepresentation aRep ((ModelData_BaseObject::initialized()));
    aRep.Add (velto::ModelData_ShapeFactory::Create (aFace));
    ModelData_AppearanceRepository aRepository;

    // Not split: the result itself is named.
    const opencascade::handle<Entity> anEntity = aConversion.Converted (aFace);
    // With a null re-shaper the bound result is used as it is. The null colour, table and layer
    // pointers leave those attributes unset.
    ModelG_ReaderHelper::SetSubshapeAttributes (anEntity, *aConversion.myGenerator, nullptr, aRep,
                                                TCollection_ExtendedString ("plain"), aRepository, nullptr,
                                                ModelData_PropertyTable(), nullptr);
    EXPECT_TRUE (aRep.Name (aFace) == Base_UTF16String ("plain"));
    EXPECT_TRUE (aRep.Appearance (aFace).IsNull());
    // Taken after the naming, as the baseline to show that the next two calls add no subshape.
    const size_t aRecords = aRep.NumberOfSubshapes();

    // Never converted: nothing is set and nothing fails.
    ModelG_ReaderHelper::SetSubshapeAttributes (new Entity(), *aConversion.myGenerator, nullptr, aRep,
                                                TCollection_ExtendedString ("other"), aRepository, &THE_RED,
                                                ModelData_PropertyTable(), nullptr);
    EXPECT_EQ (aRep.NumberOfSubshapes(), aRecords);
    // The colour is not even registered when the entity has no result. ModelG_SubshapeModifier
    // differs here: its SetColor() registers the colour regardless.
    EXPECT_TRUE (aRepository.AppearanceSet().empty());

    // Nothing to set (an empty layer list counts as none).
    const std::vector<ModelData_Layer> anEmpty;
    ModelG_ReaderHelper::SetSubshapeAttributes (anEntity, *aConversion.myGenerator, nullptr, aRep,
                                                TCollection_ExtendedString(), aRepository, nullptr,
                                                ModelData_PropertyTable(), &anEmpty);
    // An empty name does not erase the one set earlier.
    EXPECT_TRUE (aRep.Name (aFace) == Base_UTF16String ("plain"));
    EXPECT_EQ (aRep.NumberOfSubshapes(), aRecords);
}

TEST (ModelG_SubshapeAttributesTest, ConcurrentReadersShareLayers)
{
    // Each thread owns its representation; the layers are shared.
    Conversion aConversion;
    const ModelData_Layer aLayer (Base_UTF16String ("shared"));
    const std::vector<ModelData_Layer> aLayers { aLayer };
    ModelData_AppearanceRepository aRepository;
    const int aNbThreads = 8, aNbFaces = 40;
    std::vector<ModelData_BRepRepresentation> aReps;
    std::vector<std::vector<opencascade::handle<Entity>>> anEntities (aNbThreads);
    std::vector<std::vector<TopoDS_Face>> aFaces (aNbThreads);
    for (int t = 0; t < aNbThreads; ++t) {
        TopoDS_Compound aCompound;
        BRep_Builder().MakeCompound (aCompound);
        for (int i = 0; i < aNbFaces; ++i) {
            // Every face gets its own place: thread 0 ends at x = 79 and thread 1 starts at 100,
            // with a gap of one unit between neighbours.
            aFaces[t].push_back (Square (100. * t + 2. * i));
            BRep_Builder().Add (aCompound, aFaces[t].back());
            // All results are bound here, before any thread starts, so the threads just look them
            // up in the shared generator.
            anEntities[t].push_back (aConversion.Converted (aFaces[t].back()));
        }
        // Growing the vector may move its elements, so it must be complete before the threads take
        // references into it.
        aReps.emplace_back (ModelData_BaseObject::initialized());
        aReps.back().Add (velto::ModelData_ShapeFactory::Create (aCompound));
    }

    std::vector<std::thread> aThreads;
    for (int t = 0; t < aNbThreads; ++t) {
        // The index is captured by value because the loop changes it while the thread is running.
        // The rest can be captured by reference, as the threads are joined before those locals go
        // away.
        aThreads.emplace_back ([&, t] {
            for (const opencascade::handle<Entity>& anEntity : anEntities[t]) {
                // Each call writes to the thread's own representation, but also to the shared
                // repository and the shared layer. Those two are what the threads compete for.
                ModelG_ReaderHelper::SetSubshapeAttributes (anEntity, *aConversion.myGenerator, nullptr, aReps[t],
                                                            TCollection_ExtendedString(), aRepository, &THE_RED,
                                                            ModelData_PropertyTable(), &aLayers);
            }
        });
    }
    // Joining makes the threads' writes visible to the checks below. A std::thread destroyed while
    // still joinable would terminate the program.
    for (std::thread& aThread : aThreads) {
        aThread.join();
    }
    // The 320 registrations of the same colour must end up as one appearance, even when several
    // threads insert it at the same moment.
    EXPECT_EQ (aRepository.AppearanceSet().size(), 1u);
    for (int t = 0; t < aNbThreads; ++t) {
        for (const TopoDS_Face& aFace : aFaces[t]) {
            EXPECT_TRUE (aReps[t].FindInLayer (aFace, aLayer));
        }
    }
    size_t aMembers = 0;
    // Counts the subshapes in the layer and ignores scene graph elements. The total is kept
    // outside, through a reference.
    class Counter : public ModelData_Layer::ItemVisitor
    {
    public:
        explicit Counter (size_t& theCount) : myCount (theCount) {}
        void operator() (const velto::ModelData_SceneGraphElement&) override {}
        void operator() (const velto::ModelData_Shape&, const ModelData_BRepRepresentation&) override { ++myCount; }
        size_t& myCount;
    } aCounter (aMembers);
    aLayer.Accept (aCounter);
    // 8 threads with 40 faces each give 320 members. An entry lost or doubled by concurrent
    // insertion would change the total.
    EXPECT_EQ (aMembers, static_cast<size_t> (aNbThreads * aNbFaces));
}

TEST (ModelG_SubshapeAttributesTest, ModifierComputesShapesOncePerSource)
{
    Conversion aConversion;
    SplitFace  aSplit;
    const TopoDS_Face anOriginal = Square (0.);
    // The source is a record this time, so its result is found through the handled-object mapper
    // instead of the transient one.
    const Handled aRecord = aConversion.ConvertedRecord (anOriginal);
    const opencascade::handle<BRepTools_ReShape> aReShape = aConversion.myReShape;
    aReShape->Replace (anOriginal, aSplit.myShell);

    // The modifier gets a plain pointer to the generator, so aConversion has to outlive it; being
    // declared earlier, it does.
    ModelG_SubshapeModifier aModifier (aSplit.myRep, aConversion.myGenerator.get(),
                                       boost::intrusive_ptr<BRepTools_ReShape> (aReShape.get()));
    // Each setter returns the modifier, so the calls chain and apply to the source set last.
    // Setting the name also computes the shapes for this source, and the next steps depend on
    // that.
    aModifier.SetSource (*aRecord).SetName ("").SetName ("piece");
    for (const TopoDS_Face& aPiece : aSplit.myPieces) {
        EXPECT_TRUE (aSplit.myRep.Name (aPiece) == Base_UTF16String ("piece"));
    }

    // The shapes were computed for this source: a later change of the
    // re-shaper is not seen until the source is set again.
    aReShape->Replace (anOriginal, aSplit.myPieces[0]);
    ModelData_PropertyTable aTable ((ModelData_BaseObject::initialized()));
    // The table still goes to all three pieces, although the re-shaper now leads to the first one
    // alone. The null table that follows must not remove the one just set.
    aModifier.SetPropertyTable (aTable).SetPropertyTable (ModelData_PropertyTable());
    for (const TopoDS_Face& aPiece : aSplit.myPieces) {
        EXPECT_TRUE (aSplit.myRep.PropertyTable (aPiece) == aTable);
    }
    const ModelData_Layer aLayer (Base_UTF16String ("L"));
    // Setting the source again, even to the same record, discards the computed shapes. The
    // original now resolves to the first piece, so the layer must not reach the second.
    aModifier.SetSource (*aRecord).SetLayers ({ aLayer });
    EXPECT_TRUE (aSplit.myRep.FindInLayer (aSplit.myPieces[0], aLayer));
    EXPECT_FALSE (aSplit.myRep.FindInLayer (aSplit.myPieces[1], aLayer));

    // No resulting shape: the colour is still registered; null PMI data is ignored.
    ModelData_AppearanceRepository aRepository;
    // This record is never pasted, so the generator has no result for it.
    const Handled aNever (new Record());
    aModifier.SetSource (*aNever).SetColor (THE_RED, aRepository).SetPMIData (velto::ModelData_PMIData());
    EXPECT_EQ (aRepository.AppearanceSet().size(), 1u);
    velto::ModelData_PMIData aData ((ModelData_BaseObject::initialized()));
    // Back to the converted record, whose shapes are computed anew. The data is attached to the
    // first piece, the current replacement, and not to the second.
    aModifier.SetSource (*aRecord).SetPMIData (aData);
    EXPECT_TRUE (ModelData_BRepRepresentation::PMIDataIterator (velto::ModelData_Face (aSplit.myPieces[0]), aSplit.myRep).HasNext());
    EXPECT_FALSE (ModelData_BRepRepresentation::PMIDataIterator (velto::ModelData_Face (aSplit.myPieces[1]), aSplit.myRep).HasNext());
}

} // namespace ModelG_SubshapeAttributesTest
