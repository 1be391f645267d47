// Product structure, the lazy provider and the entry points other libraries
// call: assemblies, instances and placements, shared parts, colours with
// translucency, delayed and parallel conversion, settings and faults.

#include <ParaReaderTest.hxx>
#include <ParaTestBuilder.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <ParaBase_AttributeHelper.hxx>
#include <ParaBase_Helper.hxx>
#include <ParaModelXDEG_BRepRepresentationProvider.hxx>

#include <Base_Binder.hxx>
#include <Base_GeneratorV2.hxx>
#include <ModelData_AppearanceRepository.hxx>
#include <ModelData_BRepRepresentationImpl.hxx>
#include <ModelData_ModelImpl.hxx>
#include <ModelData_Transformation.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <TopExp_Explorer.hxx>

#include <gtest/gtest.h>

#include <iomanip>
#include <limits>
#include <thread>

using namespace ParaReaderTest;
using ParaTestBuilder::Link;
using ParaTestBuilder::Vec;

namespace {

//! Three solids listed by a WORLD's body chain.
void ThreeBodies (ParaTestBuilder::Builder& theBuilder, const opencascade::handle<ParaBase_Entity>& theHead)
{
    // The three solids lie apart from each other and differ in face count and volume, so a test
    // can tell them by index: 0 is the box of 10·20·30 = 6000, 1 the cylinder, 2 the sphere of
    // radius 7. Callers rely on this order.
    const TopoDS_Shape aShapes[3] = {BRepPrimAPI_MakeBox (10, 20, 30).Shape(),
                                     BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (50, 0, 0), gp::DZ()), 5, 12).Shape(),
                                     BRepPrimAPI_MakeSphere (gp_Pnt (0, 60, 0), 7).Shape()};
    opencascade::handle<BODY> aLast;
    for (const TopoDS_Shape& aShape : aShapes) {
        opencascade::handle<BODY> aBody = theBuilder.Body (aShape);
        // The kind of head decides how the bodies are listed. Under a WORLD they form a linked
        // chain, while a POINTER_LIS_BLOCK holds them side by side in its entries. With a head of
        // another type the bodies are still built, but nothing here links them.
        if (WORLD* aWorld = dynamic_cast<WORLD*> (theHead.get())) {
            if (aLast.IsNull()) {
                Link (aWorld->body, aBody);
            } else {
                // From the second body on the chain grows at its tail: world to box, box to
                // cylinder, cylinder to sphere.
                Link (aLast->next, aBody);
            }
        } else if (POINTER_LIS_BLOCK* aBlock = dynamic_cast<POINTER_LIS_BLOCK*> (theHead.get())) {
            aBlock->entries.emplace_back (aBody);
            // The node stores its count apart from the vector, so it is brought up to date after
            // each append and ends at 3.
            aBlock->n_entries = static_cast<int> (aBlock->entries.size());
        }
        aLast = aBody;
    }
}

//! A text of everything a read model holds, for comparing runs.
std::string Dump (const velto::ModelData_Model& theModel)
{
    std::ostringstream aText;
    // Twelve significant digits keep small differences between two runs visible. The sphere's
    // volume prints as 1436.75504024, where the default six digits would give 1436.76.
    aText << std::setprecision (12);
    for (const velto::ModelData_Part& aPart : Parts (theModel)) {
        const velto::ModelData_BRepRepresentation aRep = aPart.BRepRepresentation();
        const velto::ModelData_BodyList&          aBodies = aRep.Get();
        aText << "part '" << aPart.Name() << "' " << aBodies.Size() << "\n";
        for (size_t i = 0; i < aBodies.Size(); ++i) {
            // Bodies, faces and parts are written in the order the model yields them, so two dumps
            // are equal only if that order agrees as well as the values.
            const TopoDS_Shape aBody = aBodies.Element (i);
            aText << " body " << Count (aBody, TopAbs_FACE) << " " << Count (aBody, TopAbs_EDGE) << " " << Volume (aBody) << "\n";
            for (TopExp_Explorer anExp (aBody, TopAbs_FACE); anExp.More(); anExp.Next()) {
                velto::ModelData_Color aColor;
                // A face without a colour writes no line, so a colour lost or gained in one run
                // changes the text.
                if (ColorOf (aRep, anExp.Current(), aColor)) {
                    aText << "  colour " << aColor.R() << " " << aColor.G() << " " << aColor.B() << " " << aColor.A() << "\n";
                }
            }
        }
    }
    return aText.str();
}

//! The model read from the builder's nodes through the static transfer.
bool TransferNodes (const ParaTestBuilder::Builder& theBuilder, velto::ModelData_Model& theModel,
                    const velto::Para_ReaderParameters& theParameters = velto::Para_ReaderParameters())
{
    // The nodes go straight to the conversion, without being written to a file and parsed first.
    // That lets a test damage or edit single nodes and transfer them as they are. The status stays
    // local: a caller learns of the outcome through the returned bool and the model.
    velto::Base_ProgressStatus aStatus;
    return Para_Reader_Private::Transfer (theBuilder.Model(), theModel, aStatus, theParameters, Base_RWInfo::Create());
}

//! An assembly placing one box twice, the second instance by theTransform.
opencascade::handle<ASSEMBLY> TwoInstances (ParaTestBuilder::Builder& theBuilder, opencascade::handle<TRANSFORM>& theTransform)
{
    // The assembly reaches its instances through sub_instance and then next_in_part, and both
    // instances refer to the same body node. The first has no transform at all; the second gets
    // the one handed back to the caller.
    opencascade::handle<ASSEMBLY> anAssembly = theBuilder.New<ASSEMBLY>();
    opencascade::handle<BODY>     aBody      = theBuilder.Body (BRepPrimAPI_MakeBox (10, 10, 10).Shape());
    opencascade::handle<INSTANCE> aFirst     = theBuilder.New<INSTANCE>();
    opencascade::handle<INSTANCE> aSecond    = theBuilder.New<INSTANCE>();
    theTransform                             = theBuilder.New<TRANSFORM>();
    // Identity rotation and scale 1 are the neutral start, so a caller changes only the values its
    // case is about, before the transfer runs.
    theTransform->rotation_matrix            = {{1, 0, 0, 0, 1, 0, 0, 0, 1}};
    theTransform->scale                      = 1.0;
    Link (anAssembly->sub_instance, aFirst);
    for (const opencascade::handle<INSTANCE>& anInstance : {aFirst, aSecond}) {
        Link (anInstance->part, aBody);
        // The link back to the owner is set beside the link to the part, so that each instance can
        // be followed in both directions.
        Link (anInstance->assembly, anAssembly);
    }
    Link (aFirst->next_in_part, aSecond);
    Link (aSecond->transform, theTransform);
    return anAssembly;
}

} // namespace

// Runs the same two-instance assembly with four transforms and checks which of them reach the
// model. An identity, a singular matrix and an infinite translation all end as an instance without
// transformation. The instance itself stays in place in each case, so a bad transform costs the
// placement and not the part.
TEST (ParaReader_Structure, AssemblySharesItsPartAndPlacesItsInstances)
{
    struct Case
    {
        const char* Name;
        double      Matrix[9];
        double      TranslationX;
        bool        IsMoved;     //!< the second instance has a transformation
        double      MovedX;      //!< its translation in millimetres
    };
    const double anInf = std::numeric_limits<double>::infinity();
    // Translations are given in the node's metres and expected in millimetres, so 0.01 becomes
    // 0.01 · 1000 = 10. The singular case has that same 0.01 but expects no movement: the
    // transform is dropped as a whole, not just its rotation.
    const Case   aCases[] = {
        {"identity", {1, 0, 0, 0, 1, 0, 0, 0, 1}, 0.0, false, 0.0},
        {"translation", {1, 0, 0, 0, 1, 0, 0, 0, 1}, 0.01, true, 10.0},
        {"singular", {0, 0, 0, 0, 0, 0, 0, 0, 0}, 0.01, false, 0.0},
        {"not finite", {1, 0, 0, 0, 1, 0, 0, 0, 1}, anInf, false, 0.0},
    };
    for (const Case& aCase : aCases) {
        ParaTestBuilder::Builder       aBuilder;
        opencascade::handle<TRANSFORM> aTransform;
        TwoInstances (aBuilder, aTransform);
        // The handle shares the node already linked to the second instance, so writing through it
        // here changes what the transfer will read.
        std::copy (std::begin (aCase.Matrix), std::end (aCase.Matrix), aTransform->rotation_matrix.begin());
        aTransform->translation_vector.X = aCase.TranslationX;
        velto::ModelData_Model aModel;
        ASSERT_TRUE (TransferNodes (aBuilder, aModel)) << aCase.Name;
        // The body is a node of its own, yet it must not appear as a second root, since the
        // assembly's instances already refer to it.
        ASSERT_EQ (aModel.NumberOfRoots(), 1u) << aCase.Name;
        velto::ModelData_Model::ElementIterator aRoots (aModel);
        const velto::ModelData_SceneGraphElement& aRoot = aRoots.Next();
        ASSERT_EQ (aRoot.TypeId(), velto::ModelData_Assembly::GetTypeId()) << aCase.Name;
        velto::ModelData_Model::ElementIterator anInstances (aRoot);
        std::vector<velto::ModelData_Instance>  aList;
        while (anInstances.HasNext()) {
            // The cast is unchecked and relies on the children of an assembly being instances,
            // with the part one level further down as their reference.
            aList.push_back (static_cast<const velto::ModelData_Instance&> (anInstances.Next()));
        }
        ASSERT_EQ (aList.size(), 2u) << aCase.Name;
        // Equal references mean that the body became one part used twice, not two equal copies.
        EXPECT_EQ (aList[0].Reference(), aList[1].Reference()) << aCase.Name;
        EXPECT_FALSE (aList[0].HasTransformation()) << aCase.Name;
        EXPECT_EQ (aList[1].HasTransformation(), aCase.IsMoved) << aCase.Name;
        if (aCase.IsMoved) {
            const gp_Trsf aTrsf = aList[1].Transformation();
            EXPECT_NEAR (aTrsf.TranslationPart().X(), aCase.MovedX, 1e-12) << aCase.Name;
        }
        // Parts counts a shared part once for each place it is used, hence 2 here although both
        // instances refer to one element.
        EXPECT_EQ (Parts (aModel).size(), 2u) << aCase.Name;
    }
}

TEST (ParaReader_Structure, AnAssemblyInsideItselfIsLeftOutThere)
{
    ParaTestBuilder::Builder       aBuilder;
    opencascade::handle<TRANSFORM> aTransform;
    opencascade::handle<ASSEMBLY>  anAssembly = TwoInstances (aBuilder, aTransform);
    opencascade::handle<INSTANCE>  aLoop      = aBuilder.New<INSTANCE>();
    // The third instance has the assembly that contains it as its part, which closes a circle
    // through the part link.
    Link (aLoop->part, anAssembly);
    const opencascade::handle<INSTANCE> aFirst = opencascade::handle<INSTANCE>::DownCast (anAssembly->sub_instance.Entity());
    INSTANCE* aSecond = dynamic_cast<INSTANCE*> (aFirst->next_in_part.get());
    ASSERT_NE (aSecond, nullptr);
    // The loop is appended at the end of the instance chain, so the chain itself stays finite and
    // the two sound instances come before the circular one.
    Link (aSecond->next_in_part, aLoop);
    velto::ModelData_Model aModel;
    ASSERT_TRUE (TransferNodes (aBuilder, aModel));
    // The walk ends: the placed boxes are there, the assembly is not inside itself.
    EXPECT_EQ (Parts (aModel).size(), 2u);
}

TEST (ParaReader_Structure, WorldAndBlockListTheirBodiesAsRoots)
{
    for (const bool isWorld : {true, false}) {
        ParaTestBuilder::Builder             aBuilder;
        // The handle has the base type because ThreeBodies looks at the dynamic type to choose
        // between chaining the bodies and filling the entries.
        opencascade::handle<ParaBase_Entity> aHead;
        if (isWorld) {
            aHead = aBuilder.New<WORLD>();
        } else {
            aHead = aBuilder.New<POINTER_LIS_BLOCK>();
        }
        ThreeBodies (aBuilder, aHead);
        velto::ModelData_Model aModel;
        ASSERT_TRUE (TransferNodes (aBuilder, aModel)) << isWorld;
        // Neither kind of list becomes an assembly of its own: its three bodies stand directly at
        // the top of the model.
        EXPECT_EQ (aModel.NumberOfRoots(), 3u) << isWorld;
        const std::vector<velto::ModelData_Part> aParts = Parts (aModel);
        ASSERT_EQ (aParts.size(), 3u) << isWorld;
        // The first and last volumes also pin the order, as 6000 belongs to the box and 4/3 · π ·
        // 7³, about 1436.755, to the sphere. A reversed list would fail both checks.
        EXPECT_NEAR (Volume (ShapeOf (aParts[0])), 6000.0, 1e-6) << isWorld;
        EXPECT_NEAR (Volume (ShapeOf (aParts[2])), 4.0 / 3.0 * M_PI * 343.0, 1e-6) << isWorld;
    }
}

TEST (ParaReader_Structure, NamesColoursAndTranslucency)
{
    ParaTestBuilder::Builder        aBuilder;
    const opencascade::handle<BODY> aBody = aBuilder.Body (BRepPrimAPI_MakeBox (10, 20, 30).Shape());
    opencascade::handle<ATTRIB_DEF> aNameDef, aColorDef, aTranspDef;
    opencascade::handle<ATT_DEF_ID> anId;
    ParaBase_AttributeHelper::CreateNameDef (aNameDef, anId);
    ParaBase_AttributeHelper::CreateColorDef (aColorDef, anId);
    ParaBase_AttributeHelper::CreateTransparencyDef (aTranspDef, anId);
    // The name's bytes as a file may hold them: one byte beyond ASCII.
    const ParaBase_AttributeHelper::AttributeHandle aName = ParaBase_AttributeHelper::CreateNameAttribute ("Gehause", aBody, aNameDef);
    ASSERT_FALSE (aName.IsNull());
    // The attribute is made with plain ASCII first and its stored characters are replaced
    // afterwards. The field is found by its type, so the test does not depend on its position
    // among the fields.
    for (const ParaBase_EntityRef& aField : aName->fields) {
        if (CHAR_VALUES* aChars = dynamic_cast<CHAR_VALUES*> (aField.get())) {
            // The hex escape ends at the "u", which is no hex digit. A letter from a to f in that
            // place would be taken into the escape and change the byte.
            aChars->values = ParaBase_String ("Geh\xE4use");
        }
    }
    // First face: red at translucency 0.25; second: translucency only.
    const SHELL* aShell = dynamic_cast<const SHELL*> (aBody->shell.get());
    ASSERT_NE (aShell, nullptr);
    const opencascade::handle<ParaBase_Entity> aFirst (aShell->face.get());
    const opencascade::handle<ParaBase_Entity> aSecond (dynamic_cast<const FACE*> (aFirst.get())->next.get());
    // The expected alpha is one minus the translucency: 1 - 0.25 = 0.75. The first face gets both
    // a colour and a transparency attribute, and the result checked below combines them.
    ParaBase_AttributeHelper::CreateColorAttribute (velto::ModelData_Color (1.f, 0.f, 0.f, 0.75f), aFirst, aColorDef);
    ParaBase_AttributeHelper::CreateTransparencyAttribute (velto::ModelData_Color (1.f, 0.f, 0.f, 0.75f), aFirst, aTranspDef);
    // This face has a translucency but no colour attribute. It must come out uncoloured, which is
    // why the count at the end is 1 and not 2.
    ParaBase_AttributeHelper::CreateTransparencyAttribute (velto::ModelData_Color (0.f, 1.f, 0.f, 0.5f), aSecond, aTranspDef);
    ParaBase_AttributeHelper::CreateNameAttribute ("top", aFirst, aNameDef);
    velto::ModelData_Model aModel;
    ASSERT_TRUE (TransferNodes (aBuilder, aModel));
    const std::vector<velto::ModelData_Part> aParts = Parts (aModel);
    ASSERT_EQ (aParts.size(), 1u);
    // One character per byte, no multi-byte decoding.
    const velto::Base_UTF16String aRead = aParts[0].Name();
    // Seven bytes have to give seven characters. In UTF-8 the byte E4 would open a three-byte
    // sequence and draw the letters after it into the same character.
    ASSERT_EQ (aRead.Length(), 7u);
    // Value counts from 1, so position 4 is the replaced letter after "G", "e" and "h".
    EXPECT_EQ (aRead.ToExtendedString().Value (4), 0xE4);
    const velto::ModelData_BRepRepresentation aRep = aParts[0].BRepRepresentation();
    const TopoDS_Shape                        aShape = ShapeOf (aParts[0]);
    int                                       aColoured = 0;
    for (TopExp_Explorer anExp (aShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        velto::ModelData_Color aColor;
        if (ColorOf (aRep, anExp.Current(), aColor)) {
            ++aColoured;
            EXPECT_FLOAT_EQ (aColor.R(), 1.f);
            EXPECT_FLOAT_EQ (aColor.A(), 0.75f);
            EXPECT_EQ (aRep.Name (anExp.Current()), velto::Base_UTF16String ("top"));
        }
    }
    EXPECT_EQ (aColoured, 1);
}

TEST (ParaReader_Structure, DelayedConversionWaitsForTheFirstAccess)
{
    ParaTestBuilder::Builder aBuilder;
    aBuilder.Body (BRepPrimAPI_MakeBox (10, 20, 30).Shape());
    velto::Para_ReaderParameters aParameters;
    aParameters.DelayedConversion() = true;
    velto::ModelData_Model aModel;
    ASSERT_TRUE (TransferNodes (aBuilder, aModel, aParameters));
    const std::vector<velto::ModelData_Part> aParts = Parts (aModel);
    ASSERT_EQ (aParts.size(), 1u);
    const velto::ModelData_BRepRepresentation aRep = aParts[0].BRepRepresentation();
    // The pointer belongs to the representation held by aRep, which has to outlive it. It is kept
    // across the access below so that the same object is asked before and after the conversion.
    const auto* anImpl = static_cast<const velto::internal::ModelData_BRepRepresentationImpl*> (aRep.Impl());
    // This must be asked before the shape is. Fetching the representation alone does not convert,
    // but ShapeOf on the next line does and uses up the provider.
    EXPECT_TRUE (anImpl->HasProviders());
    EXPECT_NEAR (Volume (ShapeOf (aParts[0])), 6000.0, 1e-6);
    EXPECT_FALSE (anImpl->HasProviders());
}

TEST (ParaReader_Structure, SerialAndParallelConversionAgree)
{
    ParaTestBuilder::Builder              aBuilder;
    const opencascade::handle<ParaBase_Entity> aWorld = aBuilder.New<WORLD>();
    ThreeBodies (aBuilder, aWorld);
    std::string aDumps[2];
    // Both passes transfer the same nodes, so this also needs the first transfer to leave them fit
    // for a second one.
    for (const bool isConcurrent : {false, true}) {
        velto::Para_ReaderParameters aParameters;
        aParameters.Impl()->myConcurrency = isConcurrent;
        velto::ModelData_Model aModel;
        ASSERT_TRUE (TransferNodes (aBuilder, aModel, aParameters));
        aDumps[isConcurrent ? 1 : 0] = Dump (aModel);
    }
    EXPECT_EQ (aDumps[0], aDumps[1]);
    // Reads in parallel from the same bytes give the same model.
    const std::string        aFile = aBuilder.File();
    // The vector has its full size before a thread starts. Each thread then writes only its own
    // element, so no lock is needed and no element moves.
    std::vector<std::string> aResults (20);
    std::vector<std::thread> aThreads;
    for (size_t i = 0; i < aResults.size(); ++i) {
        // The index is captured by value, because the loop changes it while the threads run. The
        // file text is shared by reference and only read.
        aThreads.emplace_back ([&aFile, &aResults, i] {
            velto::ModelData_Model aModel;
            if (ReadAndTransfer (aFile, aModel)) {
                aResults[i] = Dump (aModel);
            }
        });
    }
    // Joining comes before the results are compared, as the threads may still be writing until
    // then. Destroying a thread that was not joined would end the program.
    for (std::thread& aThread : aThreads) {
        aThread.join();
    }
    for (const std::string& aResult : aResults) {
        // A read that failed in its thread left an empty string, which differs from the dump of
        // three parts and so is reported here, on the main thread.
        EXPECT_EQ (aResult, aDumps[1]);
    }
}

TEST (ParaReader_EntryPoints, StreamsModelsAndSettings)
{
    ParaTestBuilder::Builder aBuilder;
    aBuilder.Body (BRepPrimAPI_MakeBox (10, 20, 30).Shape());
    // The static stream reading of binary data without its header.
    {
        std::istringstream              aStream (aBuilder.File (true, true));
        std::shared_ptr<ParaBase_Model> aModel;
        ASSERT_TRUE (Para_Reader_Private::ReadFile (aStream, aModel, true, velto::Base_ProgressStatus()));
        ASSERT_TRUE (aModel);
        EXPECT_FALSE (aModel->Find (1).IsNull());
    }
    // A private reader read from a stream; its model taken out.
    {
        Para_Reader_Private aReader;
        std::istringstream  aStream (aBuilder.File());
        ASSERT_TRUE (aReader.ReadFile (aStream));
        // Moving from the returned reference empties the reader's own pointer, so the reader is
        // left without a model while the nodes live on in aModel.
        std::shared_ptr<ParaBase_Model> aModel = std::move (aReader.ChangeModel());
        EXPECT_FALSE (aReader.Model());
        ASSERT_TRUE (aModel);
        velto::ModelData_Model aTarget;
        // The same target is used for the transfer that follows, so the refused one must add
        // nothing to it; otherwise the count of 1 below would not hold.
        EXPECT_FALSE (aReader.Transfer (aTarget));
        velto::Base_ProgressStatus aStatus;
        // The static transfer needs only the model, not the reader that read it, and accepts a
        // null info object.
        EXPECT_TRUE (Para_Reader_Private::Transfer (aModel, aTarget, aStatus, velto::Para_ReaderParameters(), nullptr));
        EXPECT_EQ (Parts (aTarget).size(), 1u);
    }
    // A path that does not open leaves the model as it was, and says so.
    {
        VeltoTest::LogCapture           aLog;
        // The pointer starts out set on purpose: with a null one, a model left alone could not be
        // told from a model that was reset.
        std::shared_ptr<ParaBase_Model> aModel = std::make_shared<ParaBase_Model>();
        EXPECT_FALSE (Para_Reader_Private::ReadFile (TCollection_ExtendedString ("/nonexistent/file.x_t"), aModel, false,
                                                     velto::Base_ProgressStatus()));
        EXPECT_TRUE (aModel);
        EXPECT_EQ (1u, aLog.Count ("The XT file /nonexistent/file.x_t cannot be opened")) << aLog.All();
    }
    // Transfer before any read, and tools without a model.
    {
        VeltoTest::LogCapture  aLog;
        velto::Para_Reader     aReader;
        velto::ModelData_Model aTarget;
        EXPECT_FALSE (aReader.Transfer (aTarget));
        EXPECT_EQ (1u, aLog.Count ("No XT data was read: there is nothing to convert")) << aLog.All();
        EXPECT_TRUE (aTarget.IsEmpty());
        EXPECT_TRUE (aReader.CreateFileModelTools().IsNull());
    }
    // The unit and procedural settings, read by every new parameters object.
    {
        // The coefficient turns the file's metres into the target unit. A unit of 1000 mm gives
        // 1000 / 1000 = 1. The parameters are created inside the braces, while the setting is in
        // force.
        const DoubleSetting aMetres (velto::Base_Settings::Common_OCCUnitCoef, 1000.0);
        EXPECT_DOUBLE_EQ (velto::Para_ReaderParameters().Impl()->myLengthCoefficient, 1.0);
    }
    {
        // Zero cannot serve as a divisor, so it falls back to the same 1000 as the default setting
        // in millimetres.
        const DoubleSetting aZero (velto::Base_Settings::Common_OCCUnitCoef, 0.0);
        EXPECT_DOUBLE_EQ (velto::Para_ReaderParameters().Impl()->myLengthCoefficient, 1000.0);
    }
    // Asked again outside the braces, this also shows that the temporary settings were put back.
    EXPECT_DOUBLE_EQ (velto::Para_ReaderParameters().Impl()->myLengthCoefficient, 1000.0);
    {
        const BoolSetting anOff (velto::Base_Settings::Common_ProceduralGeometry, false);
        EXPECT_FALSE (velto::Para_ReaderParameters().ParaImpl().myProceduralGeometry);
    }
    EXPECT_TRUE (velto::Para_ReaderParameters().ParaImpl().myProceduralGeometry);
}

TEST (ParaReader_EntryPoints, StaticFeedHandsTheBodiesToTheContext)
{
    ParaTestBuilder::Builder                   aBuilder;
    const opencascade::handle<ParaBase_Entity> aBlock = aBuilder.New<POINTER_LIS_BLOCK>();
    ThreeBodies (aBuilder, aBlock);
    struct Context : public ParaModelXDEG_SubshapeContext
    {
        void ProcessSubshapes (velto::ModelData_BRepRepresentation&, const BodyList& theBodies,
                               const BodyConversions& theConversions) override
        {
            myBodies = theBodies.size();
            // A conversion entry may hold a null pointer first, so only those with an object there
            // count as converted. The number is added up rather than assigned: a second call would
            // give 6 instead of 3.
            for (const BodyConversion& aConversion : theConversions) {
                myConverted += aConversion.first ? 1 : 0;
            }
        }
        size_t myBodies = 0, myConverted = 0;
    };
    const std::shared_ptr<Context>      aContext = std::make_shared<Context>();
    velto::ModelData_BRepRepresentation aRep;
    velto::ModelData_Model              aModel;
    velto::Base_ProgressStatus          aStatus;
    // This overload is given the whole model and finds the bodies itself through the block. The
    // representation is filled when it returns, so it can be checked at once.
    ParaModelXDEG_BRepRepresentationProvider::Feed (aBuilder.Model(), TCollection_ExtendedString ("segment"),
                                                    velto::Para_ReaderParameters(), aContext, Base_RWInfo::Create(), aStatus, aRep,
                                                    aModel.Impl()->AppearanceRepository());
    EXPECT_EQ (aContext->myBodies, 3u);
    EXPECT_EQ (aContext->myConverted, 3u);
    EXPECT_EQ (aRep.Get().Size(), 3u);
    // No bodies: nothing happens, the context is not called.
    const std::shared_ptr<Context>      anUnused = std::make_shared<Context>();
    velto::ModelData_BRepRepresentation anEmpty;
    ParaModelXDEG_BRepRepresentationProvider::Feed (aBuilder.Model(), ParaModelXDEG_BRepRepresentationProvider::BodyList(),
                                                    TCollection_ExtendedString(), velto::Para_ReaderParameters(), anUnused, nullptr,
                                                    aStatus, anEmpty, aModel.Impl()->AppearanceRepository());
    EXPECT_EQ (anUnused->myBodies, 0u);
}

TEST (ParaReader_Structure, AFailedBodyLeavesTheOthers)
{
    // A solid body whose shell chain holds a face, not a shell: the kernel
    // refuses to put it into a solid, and only that body is lost.
    for (const bool isConcurrent : {false, true}) {
        // The nodes are built anew for each pass, because the damage done below stays in them.
        ParaTestBuilder::Builder                   aBuilder;
        const opencascade::handle<ParaBase_Entity> aBlock = aBuilder.New<POINTER_LIS_BLOCK>();
        ThreeBodies (aBuilder, aBlock);
        POINTER_LIS_BLOCK* aList   = dynamic_cast<POINTER_LIS_BLOCK*> (aBlock.get());
        BODY*              aBroken = dynamic_cast<BODY*> (aList->entries[1].get());
        const SHELL*       aShell  = dynamic_cast<const SHELL*> (aBroken->shell.get());
        // The face is put into a handle of its own before Link runs, so it stays alive even if
        // replacing the link drops the last reference to the shell.
        Link (aBroken->shell, opencascade::handle<ParaBase_Entity> (aShell->face.get()));
        aBroken->region.Nullify();
        velto::Para_ReaderParameters aParameters;
        aParameters.Impl()->myConcurrency = isConcurrent;
        const std::shared_ptr<Base_RWInfo>  anInfo = Base_RWInfo::Create();
        velto::ModelData_BRepRepresentation aRep;
        velto::ModelData_Model              aModel;
        velto::Base_ProgressStatus          aStatus;
        struct Context : public ParaModelXDEG_SubshapeContext
        {
            void ProcessSubshapes (velto::ModelData_BRepRepresentation&, const BodyList& theBodies,
                                   const BodyConversions& theConversions) override
            {
                // The body list holds const pointers, while the result is looked up by a handle to
                // a non-const object, so the const is cast away for the lookup alone.
                const opencascade::handle<Standard_Transient> aBody (const_cast<BODY*> (theBodies[1]));
                // Bodies and conversions run in parallel, so index 1 is the damaged cylinder in
                // both. A body that failed still has its binder, and the failure message is read
                // from there.
                const boost::intrusive_ptr<Base_Binder>       aBinder = theConversions[1].first->Impl().Result (aBody);
                for (Base_Binder::MessageList::Iterator anIt (aBinder->Messages (Message_Fail)); anIt.More(); anIt.Next()) {
                    myIsReported = myIsReported || anIt.Value() == TCollection_ExtendedString ("Failed to convert a BODY");
                }
            }
            bool myIsReported = false;
        };
        const std::shared_ptr<Context> aContext = std::make_shared<Context>();
        ParaModelXDEG_BRepRepresentationProvider::Feed (aBuilder.Model(), TCollection_ExtendedString(), aParameters, aContext, anInfo,
                                                        aStatus, aRep, aModel.Impl()->AppearanceRepository());
        // Three bodies less the damaged one leave 2, whether they were converted one after another
        // or in parallel.
        EXPECT_EQ (aRep.Get().Size(), 2u) << isConcurrent;
        EXPECT_TRUE (aContext->myIsReported) << isConcurrent;
    }
}
