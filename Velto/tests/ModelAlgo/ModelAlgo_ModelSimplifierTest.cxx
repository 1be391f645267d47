// The model simplifier, its model processor and the small bodies remover.

#include <ModelAlgoTestTools.hxx>
#include <VeltoLogCapture.hxx>

#include <ModelAlgo_BoundingBox.hxx>
#include <ModelAlgo_ModelSimplifier.hxx>
#include <ModelData_Box.hxx>
#include <ModelAlgo_SmallBodiesRemover.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelSimplifier_ModelProcessor.hxx>
#include <ModelSimplifier_PartProcessor.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace ModelAlgo_ModelSimplifierTest {

using namespace velto;
using velto::internal::ModelSimplifier_ModelProcessor;
using velto::internal::ModelSimplifier_PartProcessor;
using ModelAlgoTestTools::Children;
using ModelAlgoTestTools::Move;
using ModelAlgoTestTools::Referenced;
using ModelAlgoTestTools::Roots;

// Exercises model simplification at three levels: a chain of tools, a visitor that rebuilds the
// scene graph from what a part filter returns, and a remover that drops bodies small against the
// model. The tests build models in memory, with BoxPart giving a part of one cube, and inspect
// results through Roots, Children and Referenced. The processor has to be passed to Accept before
// its Result is read. The rebuilt elements are new objects, while layers are shared between source
// and result.
ModelData_Part BoxPart (const char* theName, double theSize = 1.)
{
    return ModelData_Part (ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (theSize, theSize, theSize).Shape()),
                           Base_UTF16String (theName));
}

//! Keeps or drops parts by name; counts the calls.
class NameFilter : public ModelSimplifier_PartProcessor
{
public:
    explicit NameFilter (const std::string& theDropped) : myDropped (theDropped) {}
    ModelData_Part operator() (const ModelData_Part& thePart) override
    {
        // Counted before the decision, so dropped parts count as well and a shared part filtered
        // twice would show.
        ++myCalls;
        if (thePart.Name().ToUTF8().Data() == myDropped) {
            // A null part tells the processor to drop this one.
            return ModelData_Part();
        }
        // The new name is a probe: the processor must keep the source part's name instead, which
        // the instancing test checks.
        return ModelData_Part (thePart.BRepRepresentation(), Base_UTF16String ("renamed by the processor"));
    }
    std::string myDropped;
    int         myCalls = 0;
};

ModelData_Model Process (const ModelData_Model& theModel, NameFilter& theFilter)
{
    // The filter is passed by reference, so the caller can read its call count afterwards.
    ModelSimplifier_ModelProcessor aProcessor (theFilter);
    theModel.Accept (aProcessor);
    return aProcessor.Result();
}

//! Appends a mark to a property of the model's first root.
class MarkTool : public ModelAlgo_ModelSimplifierTool
{
public:
    explicit MarkTool (std::vector<std::string>& theLog, const char* theMark) : myLog (theLog), myMark (theMark) {}
    // Ignores the content of its input: it logs the input's name and returns an empty model named
    // after its own mark, so the next tool's entry shows whose result it was given.
    ModelData_Model Perform (const ModelData_Model& theModel) const override
    {
        myLog.push_back (std::string (myMark) + " on " + theModel.Name().ToUTF8().Data());
        return ModelData_Model (Base_UTF16String (myMark));
    }
    // Held by reference, so Perform can append although it is const, and the log must outlive the
    // tool.
    std::vector<std::string>& myLog;
    const char*               myMark;
};

TEST (ModelAlgo_ModelSimplifierTest, ToolsRunInOrderOnEachOthersResult)
{
    const ModelData_Model aModel (Base_UTF16String ("input"));
    // With no tools the input itself comes back; comparing Impl tells that from an equal copy.
    EXPECT_EQ (ModelAlgo_ModelSimplifier().Perform (aModel).Impl(), aModel.Impl()); // the very model

    std::vector<std::string> aLog;
    ModelAlgo_ModelSimplifier aSimplifier;
    // Has to exist before the null tool is added, since the warning is expected from AddTool,
    // before Perform runs.
    VeltoTest::LogCapture aWarnings;
    aSimplifier.AddTool (std::make_shared<MarkTool> (aLog, "first"))
        .AddTool (std::shared_ptr<ModelAlgo_ModelSimplifierTool>())
        .AddTool (std::make_shared<MarkTool> (aLog, "second"));
    EXPECT_EQ (aWarnings.Count ("null tool"), 1u);
    const ModelData_Model aResult = aSimplifier.Perform (aModel);
    // Two entries for three AddTool calls: the null one is skipped, and the second tool sees the
    // first one's result.
    EXPECT_EQ (aLog, (std::vector<std::string> { "first on input", "second on first" }));
    EXPECT_EQ (aResult.Name(), Base_UTF16String ("second"));
}

TEST (ModelAlgo_ModelSimplifierTest, ProcessorKeepsInstancingAndAttributes)
{
    const ModelData_Part aShared = BoxPart ("shared");
    ModelData_Layer aLayer (Base_UTF16String ("layer"));
    aShared.AddToLayer (aLayer);
    const ModelData_Appearance aRed (ModelData_Color (1.f, 0.f, 0.f));
    ModelData_Assembly anAssembly (Base_UTF16String ("asm"));
    // The second pair of parentheses keeps this from being parsed as a function declaration.
    ModelData_PropertyTable aTable ((ModelData_BaseObject::initialized()));
    aTable.Add (Base_UTF16String ("k"), 1);
    anAssembly.AddProperties (aTable);
    // Three instances of one part, at x = 0, 1 and 2, with an appearance on the middle one only,
    // so a mix-up of instances would show.
    for (int i = 0; i < 3; ++i) {
        ModelData_Instance anInstance (aShared, Move (i), Base_UTF16String ("i"));
        if (i == 1) {
            anInstance.SetAppearance (aRed);
        }
        anAssembly.AddInstance (anInstance);
    }
    ModelData_Model aModel;
    aModel.AddRoot (anAssembly);
    aModel.AddLayer (aLayer);

    NameFilter aFilter ("none");
    const ModelData_Model aResult = Process (aModel, aFilter);
    EXPECT_EQ (aFilter.myCalls, 1); // the shared part is filtered once
    EXPECT_TRUE (aResult.Name().IsEmpty());
    const std::vector<ModelData_SceneGraphElement> aRoots = Roots (aResult);
    ASSERT_EQ (aRoots.size(), 1u);
    // The assembly is rebuilt, not reused, though its name and properties are carried over.
    EXPECT_FALSE (aRoots[0] == anAssembly);
    EXPECT_EQ (aRoots[0].Name(), Base_UTF16String ("asm"));
    EXPECT_FALSE (aRoots[0].Properties().IsNull());
    const std::vector<ModelData_SceneGraphElement> anInstances = Children (aRoots[0]);
    ASSERT_EQ (anInstances.size(), 3u);
    const ModelData_SceneGraphElement aCopy = Referenced (anInstances[0]);
    EXPECT_EQ (aCopy.Name(), Base_UTF16String ("shared")); // the source's name, not the filter's
    for (const ModelData_SceneGraphElement& anInstance : anInstances) {
        // Instancing survives: the three new instances refer to one copy, not to a copy each.
        EXPECT_TRUE (Referenced (anInstance) == aCopy);
    }
    // The last instance was placed by Move (2), so a kept transformation has 2 along X.
    EXPECT_NEAR (static_cast<const gp_Trsf&> (static_cast<const ModelData_Instance&> (anInstances[2]).Transformation())
                     .TranslationPart().X(), 2., 1e-12);
    EXPECT_FALSE (anInstances[1].Appearance().IsNull());
    EXPECT_TRUE (anInstances[0].Appearance().IsNull());

    // The layer object is shared and now holds the copy too.
    ModelData_Model::LayerIterator aLayers (aResult);
    ASSERT_TRUE (aLayers.HasNext());
    EXPECT_TRUE (aLayers.Next() == aLayer);
    EXPECT_FALSE (aLayers.HasNext());
    bool aCopyInLayer = false;
    for (ModelData_SceneGraphElement::LayerIterator anIt (aCopy); anIt.HasNext();) {
        aCopyInLayer = aCopyInLayer || anIt.Next() == aLayer;
    }
    EXPECT_TRUE (aCopyInLayer);
}

TEST (ModelAlgo_ModelSimplifierTest, ProcessorPrunesWhatBecomesEmpty)
{
    // root -> outer assembly -> (instance -> inner assembly -> dropped part),
    //                           (instance -> kept part); the inner assembly
    // is reached twice.
    ModelData_Assembly anInner (Base_UTF16String ("inner"));
    anInner.AddInstance (BoxPart ("drop"), Base_UTF16String());
    ModelData_Assembly anOuter (Base_UTF16String ("outer"));
    // The inner assembly loses its only part, so it must vanish at both places that refer to it.
    anOuter.AddInstance (anInner, Base_UTF16String());
    anOuter.AddInstance (anInner, Base_UTF16String());
    anOuter.AddInstance (BoxPart ("keep"), Base_UTF16String());
    ModelData_Model aModel;
    aModel.AddRoot (anOuter);
    // A root that is itself a dropped part has to go as well, leaving one root of two.
    aModel.AddRoot (BoxPart ("drop"));
    ModelData_Layer aLayer (Base_UTF16String ("l"));
    anInner.AddToLayer (aLayer);

    NameFilter aFilter ("drop");
    const ModelData_Model aResult = Process (aModel, aFilter);
    const std::vector<ModelData_SceneGraphElement> aRoots = Roots (aResult);
    ASSERT_EQ (aRoots.size(), 1u);
    const std::vector<ModelData_SceneGraphElement> aKept = Children (aRoots[0]);
    ASSERT_EQ (aKept.size(), 1u);
    EXPECT_EQ (Referenced (aKept[0]).Name(), Base_UTF16String ("keep"));
    EXPECT_FALSE (ModelData_Model::LayerIterator (aResult).HasNext()); // nothing copied into the layer

    // Everything dropped: no roots, no layers.
    NameFilter aDropAll ("keep");
    ModelData_Model aSingle;
    aSingle.AddRoot (BoxPart ("keep"));
    // The layer is registered on the model, yet nothing in the result belongs to it, so it must
    // not come through.
    aSingle.AddLayer (aLayer);
    const ModelData_Model anEmpty = Process (aSingle, aDropAll);
    EXPECT_EQ (anEmpty.NumberOfRoots(), 0u);
    EXPECT_FALSE (ModelData_Model::LayerIterator (anEmpty).HasNext());
}

//! A part of boxes of the given sizes placed apart along Y.
ModelData_Part BoxesPart (const std::vector<double>& theSizes)
{
    ModelData_BRepRepresentation aRep ((ModelData_BaseObject::initialized()));
    double aY = 0.;
    for (double aSize : theSizes) {
        // Boxes start at y = 0, 10, 20 and so on and grow upwards from there, so sizes up to 10 do
        // not overlap.
        aRep.Add (BRepPrimAPI_MakeBox (gp_Pnt (0., aY, 0.), aSize, aSize, aSize).Shape());
        aY += 10.;
    }
    return ModelData_Part (aRep, Base_UTF16String ("boxes"));
}

size_t NumberOfBodies (const ModelData_Model& theModel)
{
    size_t aCount = 0;
    struct Counter : public ModelData_Model::VoidElementVisitor
    {
        // A local struct cannot use the function's automatic variables, so the count is reached
        // through a reference.
        size_t& myCount;
        explicit Counter (size_t& theCount) : myCount (theCount) {}
        void operator() (const ModelData_Part& thePart) override
        {
            // A part may hold polygons only and then has no B-rep bodies to count.
            if (!thePart.BRepRepresentation().IsNull()) {
                myCount += thePart.BRepRepresentation().Get().Size();
            }
        }
    } aCounter (aCount);
    theModel.Accept (aCounter);
    return aCount;
}

TEST (ModelAlgo_ModelSimplifierTest, SmallBodiesAgainstTheModelDiagonal)
{
    ModelAlgo_SmallBodiesRemover aRemover;
    EXPECT_EQ (aRemover.Threshold(), 0.1);

    // The model box runs from the big cube's corner to the last small one:
    // diagonals compared with 10 % of the model's.
    ModelData_Model aModel;
    aModel.AddRoot (BoxesPart ({ 10., 1., 2., 5. }));
    const size_t aBefore = NumberOfBodies (aModel);
    ASSERT_EQ (aBefore, 4u);
    const ModelData_Model aResult = aRemover.Perform (aModel);
    // Model box: x 0..10, y 0..35, z 0..10 (plus tolerances); 10 % of its
    // diagonal is about 3.78; body diagonals: 17.3, 1.7, 3.5, 8.7.
    EXPECT_EQ (NumberOfBodies (aResult), 2u);
    EXPECT_EQ (NumberOfBodies (aModel), aBefore); // the source is unchanged

    // Every body's diagonal is above zero, so a threshold of zero, like the negative one below,
    // removes nothing.
    aRemover.SetThreshold (0.);
    EXPECT_EQ (NumberOfBodies (aRemover.Perform (aModel)), 4u);
    aRemover.SetThreshold (-1.);
    EXPECT_EQ (NumberOfBodies (aRemover.Perform (aModel)), 4u);
    // A body would need a diagonal more than ten times the model's, which none inside the model
    // can have. With its bodies gone the part goes too, hence no root.
    aRemover.SetThreshold (10.);
    EXPECT_EQ (aRemover.Perform (aModel).NumberOfRoots(), 0u);
}

// The body stays only when its diagonal is strictly greater than the
// threshold times the model's.
TEST (ModelAlgo_ModelSimplifierTest, ThresholdIsStrict)
{
    ModelData_BRepRepresentation aRep ((ModelData_BaseObject::initialized()));
    const TopoDS_Shape aSmall = BRepPrimAPI_MakeBox (1., 1., 1.).Shape();
    aRep.Add (aSmall);
    // Makes the model box about 23 by 3 by 3, so the small cube's ratio is about 1.73 / 23.4 =
    // 0.074; this larger cube, at about 0.22, passes in both runs below.
    aRep.Add (BRepPrimAPI_MakeBox (gp_Pnt (20., 0., 0.), 3., 3., 3.).Shape());
    ModelData_Model aModel;
    aModel.AddRoot (ModelData_Part (aRep, Base_UTF16String ("p")));
    ModelData_Box aSmallBox, aModelBox;
    // The ratio is measured rather than taken from a formula: computed boxes may be widened by
    // tolerances, and a margin of 1e-12 would not absorb the difference.
    ModelAlgo_BoundingBox::Compute (ModelData_Shape (aSmall), ModelData_Transformation(), aSmallBox);
    ModelAlgo_BoundingBox::Compute (aModel, aModelBox, true);
    const auto aDiagonal = [] (const ModelData_Box& theBox) {
        return static_cast<const gp_Pnt&> (theBox.MinCorner()).Distance (theBox.MaxCorner());
    };
    const double aRatio = aDiagonal (aSmallBox) / aDiagonal (aModelBox);
    ModelAlgo_SmallBodiesRemover aRemover;
    // Just above the ratio the small cube goes, and just below it, in the next run, it stays.
    aRemover.SetThreshold (aRatio * (1. + 1e-12));
    EXPECT_EQ (NumberOfBodies (aRemover.Perform (aModel)), 1u);
    aRemover.SetThreshold (aRatio * (1. - 1e-12));
    EXPECT_EQ (NumberOfBodies (aRemover.Perform (aModel)), 2u);
}

TEST (ModelAlgo_ModelSimplifierTest, SmallBodiesKeepStructureAndDropPolygons)
{
    // One part with a polygonal representation only; one with both.
    const ModelData_IndexedTriangleSet aSet = ModelAlgoTestTools::Triangle (0.);
    // Has no B-rep body that could pass the size test, so the whole part is expected to go.
    ModelData_Part aPolyOnly (ModelData_PolyRepresentation (aSet), Base_UTF16String ("poly"));
    ModelData_Part aBoth = BoxPart ("both", 15.);
    aBoth.AddRepresentation (ModelData_PolyRepresentation (aSet));

    // A part placed twice far apart: its own box stays small against the
    // model box the two placements make.
    const ModelData_Part aFar = BoxPart ("far", 1.);
    ModelData_Assembly anAssembly (Base_UTF16String ("a"));
    anAssembly.AddInstance (aPolyOnly, Base_UTF16String());
    anAssembly.AddInstance (aBoth, Base_UTF16String());
    anAssembly.AddInstance (ModelData_Instance (aFar, Move (0.), Base_UTF16String()));
    // The cubes now span 101 by 15 by 15, a diagonal of about 103 and a limit of about 10.3: the
    // unit cube's 1.73 fails, the 15-cube's 26 passes.
    anAssembly.AddInstance (ModelData_Instance (aFar, Move (100.), Base_UTF16String()));
    ModelData_Model aModel;
    aModel.AddRoot (anAssembly);

    const ModelData_Model aResult = ModelAlgo_SmallBodiesRemover().Perform (aModel);
    const std::vector<ModelData_SceneGraphElement> aRoots = Roots (aResult);
    ASSERT_EQ (aRoots.size(), 1u);
    const std::vector<ModelData_SceneGraphElement> anInstances = Children (aRoots[0]);
    ASSERT_EQ (anInstances.size(), 1u); // only the 15-cube is large enough
    // Kept in a variable because aKept is a reference to this very object and must not outlive it.
    const ModelData_SceneGraphElement aKeptElement = Referenced (anInstances[0]);
    const ModelData_Part&             aKept        = static_cast<const ModelData_Part&> (aKeptElement);
    EXPECT_EQ (aKept.Name(), Base_UTF16String ("both"));
    // The polygons are dropped even though this part loses no body.
    EXPECT_TRUE (aKept.PolyRepresentation (ModelData_RM_Poly).IsNull());
    ASSERT_FALSE (aKept.BRepRepresentation().IsNull());
    // The same body object, not a copy.
    EXPECT_TRUE (static_cast<const TopoDS_Shape&> (aKept.BRepRepresentation().Get().Element (0))
                     .IsSame (aBoth.BRepRepresentation().Get().Element (0)));
}

} // namespace ModelAlgo_ModelSimplifierTest
