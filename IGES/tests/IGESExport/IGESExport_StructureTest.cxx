// The product structure, names, colours, layers and properties the writer
// makes of a model, in memory and as the kernel's and our readers read the
// file back.

#include <IGESExport.hxx>

#include <IGESSchema_ColorDefinition.hxx>
#include <IGESSchema_Point.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_Box.hxx>

#include <IGES_Reader.hxx>
#include <IGES_Writer_Private.hxx>
#include <IGESBase_Model.hxx>
#include <IGESSchema_GenericData.hxx>
#include <IGESSchema_ManifoldSolid.hxx>
#include <IGESSchema_SingularSubfigureInstance.hxx>
#include <IGESSchema_SubfigureDefinition.hxx>
#include <IGESSchema_TransformationMatrix.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_Shape.hxx>
#include <ModelData_Transformation.hxx>

#include <IGESCAFControl_Reader.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <TDataStd_Name.hxx>
#include <TDF_ChildIterator.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <Quantity_Color.hxx>
#include <TCollection_AsciiString.hxx>

#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRep_Builder.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <IGESSchema_CompositeCurve.hxx>

#include <algorithm>
#include <cmath>
#include <locale>
#include <map>
#include <set>
#include <vector>

namespace {

namespace vi = velto::internal;

//! The entities of class E in the writer's model, in model order.
template <typename E>
std::vector<boost::intrusive_ptr<E> > Entities (const velto::IGES_Writer& theWriter)
{
    std::vector<boost::intrusive_ptr<E> > aResult;
    // The entities are reached through the writer's private part, which holds the model built by
    // the transfer.
    const std::shared_ptr<vi::IGESBase_Model>& aModel = std::static_pointer_cast<vi::IGES_Writer_Private> (theWriter.Private())->Model();
    // With no model the result is empty, and the callers' checks on counts then fail instead of
    // the access.
    if (!aModel) {
        return aResult;
    }
    for (const vi::IGESBase_Model::Entry& anEntry : aModel->Entries()) {
        // The cast also accepts classes derived from E. The pointers returned share ownership, so
        // the entities stay alive on their own.
        if (E* anEntity = dynamic_cast<E*> (anEntry.Entity.get())) {
            aResult.emplace_back (anEntity);
        }
    }
    return aResult;
}

// Copies by length, so the text needs no closing null character.
std::string Text (const vi::IGESSchema_BaseEntity::StringType& theText)
{
    return std::string (theText.data(), theText.size());
}

// Turns about the z axis through the origin first and moves afterwards, since the right factor of
// the product acts first. A quarter turn with the move (0, 10, 0) takes (1, 0, 0) to (0, 1, 0) and
// then to (0, 11, 0).
gp_Trsf Placement (double theAngle, const gp_Vec& theMove)
{
    gp_Trsf aRotation;
    aRotation.SetRotation (gp_Ax1 (gp_Pnt(), gp_Dir (0., 0., 1.)), theAngle);
    gp_Trsf aMove;
    aMove.SetTranslation (theMove);
    return aMove * aRotation;
}

// Follows one model along three ways: the entities in the writer's memory, the shape the kernel
// reads from the file, and the model our reader makes of it.
TEST (IGESExport_StructureTest, SharedPartPlacedThreeTimes)
{
    const velto::ModelData_Part aBolt = IGESExport::Part (BRepPrimAPI_MakeBox (1., 2., 3.).Shape(), "Bolt");
    velto::ModelData_Assembly aFrame (velto::Base_UTF16String ("Frame"));
    aFrame.AddInstance (aBolt, velto::ModelData_Transformation (Placement (0., gp_Vec (10., 0., 0.))), velto::Base_UTF16String ("first"));
    // Left without a name on purpose: the check of names below expects an empty entry for this
    // instance.
    aFrame.AddInstance (aBolt, velto::ModelData_Transformation (Placement (M_PI / 2., gp_Vec (0., 10., 0.))));
    gp_Trsf aMirror;
    // Mirrors in the plane z = 5, so z becomes 10 - z and the bolt's range 0 to 3 becomes 7 to 10.
    // Such a map turns a right-handed frame into a left-handed one, which no rotation can do.
    aMirror.SetMirror (gp_Ax2 (gp_Pnt (0., 0., 5.), gp_Dir (0., 0., 1.)));
    aFrame.AddInstance (aBolt, velto::ModelData_Transformation (aMirror), velto::Base_UTF16String ("mirrored"));
    // An assembly with nothing in it is expected to leave no trace: no definition of its own, and
    // three entities in the frame instead of four.
    velto::ModelData_Assembly anEmpty (velto::Base_UTF16String ("Empty"));
    aFrame.AddInstance (anEmpty);
    velto::ModelData_Model aModel;
    aModel.AddRoot (aFrame);
    aModel.AddRoot (IGESExport::Part (BRepPrimAPI_MakeSphere (2.).Shape(), "Ball"));

    const std::string aPath = VeltoTest::TempDir() + "/frame.igs";
    velto::IGES_Writer aWriter;
    ASSERT_TRUE (IGESExport::Write (aWriter, aModel, aPath));

    // One definition per part and assembly, and one for the mirrored bolt
    // (a matrix of the format may not mirror): the first two instances share
    // the bolt's.
    const auto aDefinitions = Entities<vi::IGESSchema_SubfigureDefinition> (aWriter);
    // A multimap, because the name Bolt is expected twice and a plain map would keep one of the
    // two.
    std::multimap<std::string, boost::intrusive_ptr<vi::IGESSchema_SubfigureDefinition> > aByName;
    for (const auto& aDefinition : aDefinitions) {
        aByName.emplace (Text (aDefinition->subfigureName), aDefinition);
    }
    ASSERT_EQ (aByName.count ("Frame"), 1u);
    ASSERT_EQ (aByName.count ("Bolt"), 2u);
    EXPECT_EQ (aByName.count ("Empty"), 0u);
    const auto& aFrameEntities = aByName.find ("Frame")->second->entities;
    ASSERT_EQ (aFrameEntities.size(), 3u);
    std::vector<std::string> aNames;
    std::vector<const void*> aBolts;
    for (const vi::IGESSchema_EntityPtr& anEntity : aFrameEntities) {
        const auto* anInstance = dynamic_cast<const vi::IGESSchema_SingularSubfigureInstance*> (anEntity.get());
        // Stops the test here, as the lines below go through this pointer and its definition.
        ASSERT_TRUE (anInstance);
        ASSERT_TRUE (anInstance->definition);
        EXPECT_EQ (Text (anInstance->definition->subfigureName), "Bolt");
        aBolts.push_back (anInstance->definition.get());
        ASSERT_TRUE (anInstance->transformation);
        // An instance without a name property is noted as an empty string, which keeps the list in
        // step with the instances.
        aNames.push_back (anInstance->nameProperty ? Text (anInstance->nameProperty->name) : std::string());
        if (anInstance->nameProperty) {
            // Form 15 of the format's property entity is the one that holds a name.
            EXPECT_EQ (anInstance->nameProperty->formNumber, 15);
        }
    }
    EXPECT_EQ (aNames, (std::vector<std::string> { "first", "", "mirrored" }));
    // Compares addresses: the first two instances must point to one and the same definition, the
    // mirrored one to another of the same name.
    EXPECT_EQ (aBolts[0], aBolts[1]);
    EXPECT_NE (aBolts[0], aBolts[2]);
    // The second instance: a quarter turn about z, then (0, 10, 0).
    const auto& aMatrix = dynamic_cast<const vi::IGESSchema_SingularSubfigureInstance&> (*aFrameEntities[1]).transformation->matrix;
    // Columns 0 to 2 hold the rotation and column 3 the move. For a quarter turn the sine is 1,
    // which gives -1 at row 0, column 1 and 1 at row 1, column 0.
    EXPECT_NEAR (aMatrix[0][1], -1., 1e-12);
    EXPECT_NEAR (aMatrix[1][0], 1., 1e-12);
    EXPECT_NEAR (aMatrix[1][3], 10., 1e-12);
    // Two roots: the frame and the ball, unplaced.
    std::vector<boost::intrusive_ptr<vi::IGESSchema_SingularSubfigureInstance> > aRoots;
    for (const auto& anInstance : Entities<vi::IGESSchema_SingularSubfigureInstance> (aWriter)) {
        // The three instances inside the frame were shown above to carry a matrix, so having
        // neither matrix nor name singles out the instances that place the roots.
        if (!anInstance->transformation && !anInstance->nameProperty) {
            aRoots.push_back (anInstance);
        }
    }
    EXPECT_EQ (aRoots.size(), 2u);

    // The kernel reads four solids of the right sizes.
    const TopoDS_Shape aBack = IGESExport::ReadWithKernel (aPath);
    const VeltoTest::ShapeMeasures aMeasures = VeltoTest::Measure (aBack);
    // Three bolts and the ball; the empty assembly adds nothing.
    EXPECT_EQ (aMeasures.Solids, 4);
    // A ball of radius 2: 4/3 x pi x 8, about 33.51. With three bolts of 1 x 2 x 3 = 6 the total
    // is about 51.51.
    const double aBall = 4. / 3. * M_PI * 8.;
    EXPECT_NEAR (aMeasures.Volume, 3. * 6. + aBall, 1e-6 * (18. + aBall));
    EXPECT_TRUE (aMeasures.IsValid);

    // Our reader gives the same structure back.
    velto::IGES_Reader aReader;
    ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (aPath.c_str())));
    velto::ModelData_Model aRead;
    ASSERT_TRUE (aReader.Transfer (aRead));
    // The frame and the ball come back as separate roots, with no further assembly put above them.
    EXPECT_EQ (aRead.NumberOfRoots(), 2u);
}

TEST (IGESExport_StructureTest, InstancePlacementInInches)
{
    // The cube's edge and its move are one inch each, so in an inch file the expected move is the
    // round number 1.
    const velto::ModelData_Part aPart = IGESExport::Part (BRepPrimAPI_MakeBox (25.4, 25.4, 25.4).Shape(), "cube");
    velto::ModelData_Assembly anAssembly (velto::Base_UTF16String ("top"));
    anAssembly.AddInstance (aPart, velto::ModelData_Transformation (Placement (0., gp_Vec (25.4, 0., 0.))));
    anAssembly.AddInstance (aPart, velto::ModelData_Transformation (gp_Trsf()));
    velto::ModelData_Model aModel;
    aModel.AddRoot (anAssembly);

    // Both units are written from the same model and to the same path; each file is read before
    // the next one replaces it.
    for (const velto::Base_LengthUnit aUnit : { velto::Base_LU_Millimeter, velto::Base_LU_Inch }) {
        velto::IGES_Writer aWriter;
        aWriter.Parameters().LengthUnit() = aUnit;
        const std::string aPath = VeltoTest::TempDir() + "/unit.igs";
        ASSERT_TRUE (IGESExport::Write (aWriter, aModel, aPath));
        const bool isInch = aUnit == velto::Base_LU_Inch;
        const auto aTop = Entities<vi::IGESSchema_SubfigureDefinition> (aWriter);
        std::vector<const vi::IGESSchema_SingularSubfigureInstance*> aPlaced;
        for (const auto& anInstance : Entities<vi::IGESSchema_SingularSubfigureInstance> (aWriter)) {
            // Leaves out the instance that places the root assembly, whose definition is named
            // top.
            if (anInstance->definition && Text (anInstance->definition->subfigureName) == "cube") {
                aPlaced.push_back (anInstance.get());
            }
        }
        // Guards the two index accesses below. Their order is that of the model: the moved cube
        // first, the unmoved one second.
        ASSERT_EQ (aPlaced.size(), 2u);
        ASSERT_TRUE (aPlaced[0]->transformation);
        // The move is stored in the unit of the file: 25.4 for millimetres, 1 for inches.
        EXPECT_NEAR (aPlaced[0]->transformation->matrix[0][3], isInch ? 1. : 25.4, 1e-12);
        // The identity needs a matrix only when the unit is not millimetres.
        EXPECT_EQ (static_cast<bool> (aPlaced[1]->transformation), isInch);
        // The kernel reads the same sizes in millimetres.
        const VeltoTest::ShapeMeasures aMeasures = VeltoTest::Measure (IGESExport::ReadWithKernel (aPath));
        // Two cubes of 25.4 cubed make 32774.128 cubic millimetres, whichever unit the file was
        // written in; a scale lost or applied twice would be off by a factor of 25.4 cubed.
        EXPECT_NEAR (aMeasures.Volume, 2. * std::pow (25.4, 3), 1e-6 * 2. * std::pow (25.4, 3)) << isInch;
    }
}

// Looks at the entities in memory after the transfer; no file is written.
TEST (IGESExport_StructureTest, ColoursOfPartsInstancesAndAssemblies)
{
    velto::ModelData_Part aPart = IGESExport::Part (BRepPrimAPI_MakeBox (1., 1., 1.).Shape(), "part");
    // Pure red is one of the colours the format numbers, so it needs no colour entity.
    aPart.SetAppearance (velto::ModelData_Appearance (velto::ModelData_Color (1.f, 0.f, 0.f)));
    velto::ModelData_Assembly anAssembly (velto::Base_UTF16String ("assembly"));
    // Matches none of the numbered colours and therefore has to be written as a colour definition
    // with its own components.
    anAssembly.SetAppearance (velto::ModelData_Appearance (velto::ModelData_Color (0.2f, 0.4f, 0.6f)));
    anAssembly.AddInstance (aPart);
    velto::ModelData_Model aModel;
    aModel.AddRoot (anAssembly);
    velto::IGES_Writer aWriter;
    ASSERT_TRUE (aWriter.Transfer (aModel));
    for (const auto& aDefinition : Entities<vi::IGESSchema_SubfigureDefinition> (aWriter)) {
        if (Text (aDefinition->subfigureName) == "part") {
            EXPECT_EQ (aDefinition->ColorNumber(), 2u); // red
        } else if (Text (aDefinition->subfigureName) == "assembly") {
            // The one entity is the instance of the part; the check also guards the access to the
            // front element.
            ASSERT_EQ (aDefinition->entities.size(), 1u);
            // The assembly's colour ends on its instance, over the part's.
            const vi::IGESSchema_ColorDefinition* aColour = aDefinition->entities.front()->ColorDefinition();
            ASSERT_TRUE (aColour);
            // The entity holds its components as percentages, so 0.2 becomes 20 and 0.6 becomes
            // 60. The tolerance allows for the rounding of the float values.
            EXPECT_NEAR (aColour->components[0], 20., 1e-4);
            EXPECT_NEAR (aColour->components[2], 60., 1e-4);
        }
    }
}

TEST (IGESExport_StructureTest, LayersAsLevels)
{
    // Layers A, B, A: the second A keeps the first's level; the element's
    // last layer decides its level; a layer the model does not list gets a
    // level after the model's.
    const velto::ModelData_Part aPart = IGESExport::Part (BRepPrimAPI_MakeBox (1., 1., 1.).Shape(), "part");
    // Two separate layer objects share the name A; whether they end on one level is decided by the
    // name.
    velto::ModelData_Layer aFirstA (velto::Base_UTF16String ("A")), aB (velto::Base_UTF16String ("B")),
        aSecondA (velto::Base_UTF16String ("A")), anUnlisted (velto::Base_UTF16String ("C"));
    velto::ModelData_Model aModel;
    aModel.AddLayer (aFirstA);
    aModel.AddLayer (aB);
    aModel.AddLayer (aSecondA);
    // The order of these two calls matters: B is the last layer the part is added to, so the
    // part's level is expected to be 2.
    aFirstA.Add (aPart);
    aB.Add (aPart);
    velto::ModelData_Assembly anAssembly (velto::Base_UTF16String ("top"));
    anAssembly.AddInstance (aPart);
    // This layer holds the assembly but is not added to the model, so the writer can meet it only
    // through the element.
    anUnlisted.Add (anAssembly);
    aModel.AddRoot (anAssembly);
    for (const int aMode : { 0, 1 }) {
        velto::IGES_Writer aWriter;
        static_cast<vi::IGES_WriterParametersImpl&> (*aWriter.Parameters().Impl()).myLayersMode = aMode;
        ASSERT_TRUE (aWriter.Transfer (aModel));
        for (const auto& aDefinition : Entities<vi::IGESSchema_SubfigureDefinition> (aWriter)) {
            const std::string aName = Text (aDefinition->subfigureName);
            if (aName == "part") {
                // The level is the same in both layers modes; the mode decides just about the
                // extra properties.
                EXPECT_EQ (aDefinition->level, 2);
                // Mode 1 adds one property for each layer of the part, in the order the part was
                // added: level 1 for A, then level 2 for B. Mode 0 adds none.
                ASSERT_EQ (aDefinition->properties.size(), aMode == 1 ? 2u : 0u);
                if (aMode == 1) {
                    EXPECT_EQ (aDefinition->properties[0]->level, 1);
                    EXPECT_EQ (aDefinition->properties[1]->level, 2);
                }
            } else if (aName == "top") {
                // The model lists three layers, so the unlisted one gets 4 and not 3, although the
                // repeated A shares level 1 and leaves 3 unused.
                EXPECT_EQ (aDefinition->level, 4);
            }
        }
    }
}

// Each case is checked twice: on the entities the writer made, for the form of the part's
// subfigure, and on the document OCCT reads, for what arrived at each body.
TEST (IGESExport_StructureTest, AttributesOfABodyAmongSolidsAreReadByTheKernel)
{
    // A part of a cone and a box: solids with no level, name or colour of
    // their own are written straight into the part's subfigure, where they
    // would not be read. A body that has one keeps a subfigure of its own,
    // whose level, name and colour the kernel takes.
    struct Body
    {
        const char* Layer; //!< nullptr: none
        const char* Name;
        const char* Colour; //!< "r" or "b", nullptr: none
    };
    //! What OCCT's XCAF reads of a body: its levels, names and colours.
    struct Read
    {
        // Sets, so a value found on several labels of the same body counts once.
        std::set<std::string> Levels, Names, Colours;
        bool                  operator== (const Read& theOther) const
        {
            // The sets must be equal, so an attribute that lands on the wrong body fails the case
            // just as a missing one does.
            return Levels == theOther.Levels && Names == theOther.Names && Colours == theOther.Colours;
        }
    };
    struct Case
    {
        Body Cone, Box;
        // Levels are the numbers given to the layers, not their names: the first layer added to
        // the model reads back as "1".
        Read ConeRead, BoxRead;
        bool IsFlat; //!< the solids straight in the part's subfigure
    };
    // One body with an attribute is enough to give both a subfigure, so the first and fifth cases
    // are not flat although their box has none. The last case has no attributes at all and stays
    // flat.
    const Case aCases[] = {
        { { "cones", nullptr, nullptr }, { nullptr, nullptr, nullptr }, { { "1" }, {}, {} }, {}, false },
        { { "cones", nullptr, nullptr }, { "boxes", nullptr, nullptr }, { { "1" }, {}, {} }, { { "2" }, {}, {} }, false },
        { { nullptr, "the cone", nullptr }, { nullptr, "the box", nullptr }, { {}, { "the cone" }, {} }, { {}, { "the box" }, {} }, false },
        { { nullptr, nullptr, "r" }, { nullptr, nullptr, "b" }, { {}, {}, { "r" } }, { {}, {}, { "b" } }, false },
        { { nullptr, "the cone", "r" }, { nullptr, nullptr, nullptr }, { {}, { "the cone" }, { "r" } }, {}, false },
        { { nullptr, nullptr, nullptr }, { nullptr, nullptr, nullptr }, {}, {}, true },
    };
    // Names a case in the failure output: the first one reads "cones/-/- -/-/-".
    const auto aText = [] (const Body& theBody) {
        return std::string (theBody.Layer ? theBody.Layer : "-") + "/" + (theBody.Name ? theBody.Name : "-") + "/"
               + (theBody.Colour ? theBody.Colour : "-");
    };
    // Writes the three sets in the order levels, names, colours; a lone level 1 shows as { "1" } {
    // } { }.
    const auto aShow = [] (const Read& theRead) {
        std::string aResult;
        for (const std::set<std::string>* aSet : { &theRead.Levels, &theRead.Names, &theRead.Colours }) {
            aResult += "{";
            for (const std::string& aValue : *aSet) {
                aResult += " \"" + aValue + "\"";
            }
            aResult += " } ";
        }
        return aResult;
    };
    // Each case builds its own shapes, model and document, so no attribute can carry over from the
    // case before.
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aText (aCase.Cone) + " " + aText (aCase.Box));
        const TopoDS_Shape                  aCone = BRepPrimAPI_MakeCone (10., 2., 20.).Shape();
        // Starts at x = 30, clear of the cone, whose radius is at most 10.
        const TopoDS_Shape                  aBox  = BRepPrimAPI_MakeBox (gp_Pnt (30., 0., 0.), 5., 5., 5.).Shape();
        velto::ModelData_BRepRepresentation aRep;
        aRep.Add (aCone);
        aRep.Add (aBox);
        velto::ModelData_Model aModel;
        // Pairs each description with the very shape added above, as the attributes are attached
        // by shape. The cone comes first, which is why its layer gets level 1 and the box's level
        // 2.
        const std::pair<const Body*, TopoDS_Shape> aBodies[] = { { &aCase.Cone, aCone }, { &aCase.Box, aBox } };
        for (const std::pair<const Body*, TopoDS_Shape>& aBody : aBodies) {
            if (aBody.first->Layer) {
                const velto::ModelData_Layer aLayer (velto::Base_UTF16String (aBody.first->Layer));
                aModel.AddLayer (aLayer);
                // The calls report whether they worked. Stopping here keeps a refused attribute
                // from looking like one lost in the file.
                ASSERT_TRUE (aRep.AddToLayer (aBody.second, aLayer));
            }
            if (aBody.first->Name) {
                ASSERT_TRUE (aRep.SetName (aBody.second, velto::Base_UTF16String (aBody.first->Name)));
            }
            if (aBody.first->Colour) {
                const bool isRed = std::string (aBody.first->Colour) == "r";
                ASSERT_TRUE (aRep.SetAppearance (
                    aBody.second, velto::ModelData_Appearance (velto::ModelData_Color (isRed ? 1.f : 0.f, 0.f, isRed ? 0.f : 1.f))));
            }
        }
        velto::ModelData_Assembly anAssembly (velto::Base_UTF16String ("top"));
        anAssembly.AddInstance (velto::ModelData_Part (aRep, velto::Base_UTF16String ("conebox")));
        aModel.AddRoot (anAssembly);
        const std::string aPath = VeltoTest::TempDir() + "/bodyattributes.igs";
        velto::IGES_Writer aWriter;
        ASSERT_TRUE (IGESExport::Write (aWriter, aModel, aPath));
        // The written form: the part's subfigure holds the solids or one
        // instance of a subfigure per body.
        for (const auto& aDefinition : Entities<vi::IGESSchema_SubfigureDefinition> (aWriter)) {
            if (Text (aDefinition->subfigureName) == "conebox") {
                ASSERT_EQ (aDefinition->entities.size(), 2u);
                for (const vi::IGESSchema_EntityPtr& anEntity : aDefinition->entities) {
                    // An entity that is no instance is taken for a solid. The comparison works
                    // both ways: a flat case may hold no instance, and the others nothing but
                    // instances.
                    EXPECT_EQ (dynamic_cast<const vi::IGESSchema_SingularSubfigureInstance*> (anEntity.get()) == nullptr, aCase.IsFlat);
                }
            }
        }

        opencascade::handle<TDocStd_Document> aDoc;
        XCAFApp_Application::GetApplication()->NewDocument ("MDTV-XCAF", aDoc);
        IGESCAFControl_Reader aReader;
        // The three modes are set before the transfer, because they decide which attributes it
        // puts into the document.
        aReader.SetLayerMode (true);
        aReader.SetNameMode (true);
        aReader.SetColorMode (true);
        ASSERT_EQ (aReader.ReadFile (aPath.c_str()), IFSelect_RetDone);
        ASSERT_TRUE (aReader.Transfer (aDoc));
        // Each shape told apart by its faces: the cone has 3, the box 6.
        Read                                         aConeRead, aBoxRead;
        // Returns the record a label's findings go to. A shape holding both bodies has 3 + 6 = 9
        // faces and a single face has 1, so those give null and are passed over.
        const auto                                   aBodyOf = [&] (const TDF_Label& theLabel) -> Read* {
            int aNbFaces = 0;
            for (TopExp_Explorer aFaces (XCAFDoc_ShapeTool::GetShape (theLabel), TopAbs_FACE); aFaces.More(); aFaces.Next()) {
                ++aNbFaces;
            }
            return aNbFaces == 3 ? &aConeRead : aNbFaces == 6 ? &aBoxRead : nullptr;
        };
        const opencascade::handle<XCAFDoc_LayerTool> aTool = XCAFDoc_DocumentTool::LayerTool (aDoc->Main());
        TDF_LabelSequence                            aLayers;
        aTool->GetLayerLabels (aLayers);
        // Layers are read from the layer's side: for each layer label, the shapes assigned to it,
        // each sorted to its body.
        for (const TDF_Label& aLayer : aLayers) {
            TCollection_ExtendedString aName;
            aTool->GetLayer (aLayer, aName);
            TDF_LabelSequence aShapes;
            aTool->GetShapesOfLayer (aLayer, aShapes);
            for (const TDF_Label& aShape : aShapes) {
                if (Read* aBody = aBodyOf (aShape)) {
                    // What the reader calls the layer is the level number as text, such as "1".
                    aBody->Levels.insert (TCollection_AsciiString (aName).ToCString());
                }
            }
        }
        const opencascade::handle<XCAFDoc_ColorTool> aColours = XCAFDoc_DocumentTool::ColorTool (aDoc->Main());
        // The flag makes the iterator go down through all labels below the shapes label, so names
        // and colours on components and subshapes are seen as well as those on the top shapes.
        for (TDF_ChildIterator anIt (XCAFDoc_DocumentTool::ShapesLabel (aDoc->Main()), true); anIt.More(); anIt.Next()) {
            // The test for a shape comes first, as the tree also has labels that hold none.
            Read* aBody = XCAFDoc_ShapeTool::IsShape (anIt.Value()) ? aBodyOf (anIt.Value()) : nullptr;
            if (!aBody) {
                continue;
            }
            opencascade::handle<TDataStd_Name> aName;
            // OCCT names a shape it finds unnamed after its label, or empty.
            if (anIt.Value().FindAttribute (TDataStd_Name::GetID(), aName)) {
                const std::string aValue = TCollection_AsciiString (aName->Get()).ToCString();
                // A search that may start only at position 0 is a test for the beginning of the
                // text, so a name with the arrow further inside is kept.
                if (!aValue.empty() && aValue.rfind ("=>", 0) != 0) {
                    aBody->Names.insert (aValue);
                }
            }
            Quantity_Color aColour;
            // A surface colour wins; the general colour is asked for when there is none.
            if (aColours->GetColor (anIt.Value(), XCAFDoc_ColorSurf, aColour) || aColours->GetColor (anIt.Value(), XCAFDoc_ColorGen, aColour)) {
                // Any colour that is neither clearly red nor clearly blue becomes "?", which no
                // expected set holds, so the case fails and the output shows it.
                aBody->Colours.insert (aColour.Red() > 0.9 && aColour.Blue() < 0.1 ? "r" : aColour.Blue() > 0.9 && aColour.Red() < 0.1 ? "b" : "?");
            }
        }
        EXPECT_TRUE (aConeRead == aCase.ConeRead) << "cone: " << aShow (aConeRead);
        EXPECT_TRUE (aBoxRead == aCase.BoxRead) << "box: " << aShow (aBoxRead);
        // The application keeps its documents open until they are closed, and the loop makes one
        // for each case.
        XCAFApp_Application::GetApplication()->Close (aDoc);
    }
}

TEST (IGESExport_StructureTest, PropertiesOfEveryKind)
{
    velto::ModelData_Part aPart = IGESExport::Part (BRepPrimAPI_MakeBox (1., 1., 1.).Shape(), "part");
    velto::ModelData_PropertyTable aTable (velto::ModelData_BaseObject::initialized {});
    aTable.Add (velto::Base_UTF16String ("int"), 7);
    // Long enough to show grouping: a German locale would print it as -1.234.567.
    aTable.Add (velto::Base_UTF16String ("long"), -1234567L);
    aTable.Add (velto::Base_UTF16String ("float"), 0.5f);
    aTable.Add (velto::Base_UTF16String ("double"), 2.25);
    // The escapes are the two UTF-8 bytes of one letter, so the check below also covers text
    // outside ASCII.
    aTable.Add (velto::Base_UTF16String ("text"), velto::Base_UTF16String ("w\xc3\xa4rme"));
    aTable.Add (velto::Base_UTF16String ("point"), velto::ModelData_Point (25.4, 0., 1.));
    aTable.Add (velto::Base_UTF16String ("box"), velto::ModelData_Box (velto::ModelData_Point (0., 0., 0.), velto::ModelData_Point (1., 2., 3.)));
    aPart.AddProperties (aTable);
    velto::ModelData_Model aModel;
    aModel.AddRoot (aPart);

    // Digits stay plain under a locale that groups thousands; points stay
    // in millimetres in an inch file.
    std::locale anOld = std::locale::global (std::locale());
    // A machine may lack this locale, in which case the constructor throws and the test runs under
    // the locale already set.
    try {
        std::locale::global (std::locale ("de_DE.UTF-8"));
    } catch (const std::runtime_error&) {
    }
    velto::IGES_Writer aWriter;
    aWriter.Parameters().LengthUnit() = velto::Base_LU_Inch;
    const bool isDone = aWriter.Transfer (aModel);
    // Restored before the result is checked: a failing ASSERT returns from the test and would
    // leave the locale changed for the tests after it.
    std::locale::global (anOld);
    ASSERT_TRUE (isDone);
    std::map<std::string, boost::intrusive_ptr<vi::IGESSchema_GenericData> > aByName;
    for (const auto& aDefinition : Entities<vi::IGESSchema_SubfigureDefinition> (aWriter)) {
        for (const auto& aProperty : aDefinition->properties) {
            // Collects from all definitions by property name; a repeated name would replace the
            // earlier entry and lower the count checked next.
            aByName[Text (aProperty->name)] = aProperty;
        }
    }
    ASSERT_EQ (aByName.size(), 7u);
    // The first member of a value is its type code and the second the value: 1 goes with an
    // integer here, 2 with a real number and 3 with text.
    EXPECT_EQ (aByName["int"]->values.front().first, 1);
    EXPECT_EQ (boost::get<int32_t> (aByName["int"]->values.front().second), 7);
    // The long is expected as text, unlike the int, so its digits are compared as a string.
    EXPECT_EQ (aByName["long"]->values.front().first, 3);
    EXPECT_EQ (Text (boost::get<vi::IGESSchema_BaseEntity::StringType> (aByName["long"]->values.front().second)), "-1234567");
    EXPECT_EQ (aByName["float"]->values.front().first, 2);
    // Compared exactly, which works because 0.5 is the same number as float and as double.
    EXPECT_EQ (boost::get<double> (aByName["float"]->values.front().second), 0.5);
    EXPECT_EQ (Text (boost::get<vi::IGESSchema_BaseEntity::StringType> (aByName["text"]->values.front().second)), "w\xc3\xa4rme");
    const auto& aPoint = boost::get<vi::IGESSchema_EntityPtr> (aByName["point"]->values.front().second);
    // Scaled to the file's unit this would read 1.
    EXPECT_EQ (dynamic_cast<const vi::IGESSchema_Point&> (*aPoint).point[0], 25.4);
    // The box was made from two corner points and takes two values under one property, where the
    // checks above look at the first value.
    EXPECT_EQ (aByName["box"]->values.size(), 2u);
}

TEST (IGESExport_StructureTest, WireAndAcornBodies)
{
    // A part of a wire of two lines, a free edge and a vertex: a composite
    // curve, a line and a point.
    BRepBuilderAPI_MakeWire aWire (BRepBuilderAPI_MakeEdge (gp_Pnt (0., 0., 0.), gp_Pnt (10., 0., 0.)),
                                   BRepBuilderAPI_MakeEdge (gp_Pnt (10., 0., 0.), gp_Pnt (10., 5., 0.)));
    // One representation with three bodies of different kinds, none of which has a face.
    velto::ModelData_BRepRepresentation aRep (velto::ModelData_BaseObject::initialized {});
    aRep.Add (aWire.Wire());
    aRep.Add (BRepBuilderAPI_MakeEdge (gp_Pnt (0., 0., 1.), gp_Pnt (0., 0., 4.)).Edge());
    aRep.Add (BRepBuilderAPI_MakeVertex (gp_Pnt (1., 2., 3.)).Vertex());
    velto::ModelData_Model aModel;
    aModel.AddRoot (velto::ModelData_Part (aRep, velto::Base_UTF16String ("wires")));
    const std::string aPath = VeltoTest::TempDir() + "/wires.igs";
    velto::IGES_Writer aWriter;
    ASSERT_TRUE (IGESExport::Write (aWriter, aModel, aPath));
    EXPECT_EQ (Entities<vi::IGESSchema_CompositeCurve> (aWriter).size(), 1u);
    // The ends of the lines must not appear as point entities; the one point is the free vertex.
    EXPECT_EQ (Entities<vi::IGESSchema_Point> (aWriter).size(), 1u);
    const TopoDS_Shape aBack = IGESExport::ReadWithKernel (aPath);
    int anEdges = 0, aVertices = 0;
    double aLength = 0.;
    // The explorer also goes into wires, so the count is the two lines of the composite curve plus
    // the free edge.
    for (TopExp_Explorer anIt (aBack, TopAbs_EDGE); anIt.More(); anIt.Next()) {
        ++anEdges;
        GProp_GProps aProps;
        BRepGProp::LinearProperties (anIt.Current(), aProps);
        // For linear properties the mass is the length: 10 + 5 from the wire and 3 from the free
        // edge make 18.
        aLength += aProps.Mass();
    }
    // The third argument skips vertices that belong to an edge, so the ends of the lines are not
    // counted.
    for (TopExp_Explorer anIt (aBack, TopAbs_VERTEX, TopAbs_EDGE); anIt.More(); anIt.Next()) {
        ++aVertices;
    }
    EXPECT_EQ (anEdges, 3);
    EXPECT_NEAR (aLength, 18., 1e-9);
    EXPECT_EQ (aVertices, 1);
}

// The way there and back through our own writer and reader; the test after it reads a similar file
// with OCCT.
TEST (IGESExport_StructureTest, OurReaderReadsNamesColoursAndLayers)
{
    velto::ModelData_Part aPart = IGESExport::Part (BRepPrimAPI_MakeBox (1., 2., 3.).Shape(), "Bolt");
    aPart.SetAppearance (velto::ModelData_Appearance (velto::ModelData_Color (0.2f, 0.4f, 0.6f)));
    velto::ModelData_Layer aLayer (velto::Base_UTF16String ("bolts"));
    aLayer.Add (aPart);
    velto::ModelData_Assembly aFrame (velto::Base_UTF16String ("Frame"));
    aFrame.AddInstance (aPart, velto::ModelData_Transformation (Placement (M_PI / 3., gp_Vec (5., 0., 0.))), velto::Base_UTF16String ("first"));
    velto::ModelData_Model aModel;
    aModel.AddLayer (aLayer);
    aModel.AddRoot (aFrame);
    const std::string aPath = VeltoTest::TempDir() + "/named.igs";
    velto::IGES_Writer aWriter;
    ASSERT_TRUE (IGESExport::Write (aWriter, aModel, aPath));

    // A new reader takes everything from the file, so nothing can come from the model still in
    // memory.
    velto::IGES_Reader aReader;
    ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (aPath.c_str())));
    velto::ModelData_Model aRead;
    ASSERT_TRUE (aReader.Transfer (aRead));
    // Names of the elements met below the root, the colour of the part, the
    // layer names and the volume placed.
    struct Walk : velto::ModelData_Model::ElementVisitor
    {
        void operator() (const velto::ModelData_Part& thePart) override
        {
            // Names go into one set for parts, assemblies and instances alike; the checks below
            // ask whether a name occurs, not where.
            Names.insert (thePart.Name().ToUTF8().Data());
            velto::ModelData_Color aColor;
            // An element without an appearance, or with one that gives no colour, leaves the
            // member as it was. The model has a single part, so no later one can overwrite it.
            if (!thePart.Appearance().IsNull() && thePart.Appearance().ToColor (aColor)) {
                Colour = aColor;
            }
        }
        // Returns true to let the walk go on below the assembly; Bolt and first are met only
        // further down.
        bool VisitEnter (const velto::ModelData_Assembly& theAssembly) override
        {
            Names.insert (theAssembly.Name().ToUTF8().Data());
            return true;
        }
        void VisitLeave (const velto::ModelData_Assembly&) override {}
        // Must return true as well, since the part hangs below its instance.
        bool VisitEnter (const velto::ModelData_Instance& theInstance) override
        {
            Names.insert (theInstance.Name().ToUTF8().Data());
            return true;
        }
        void VisitLeave (const velto::ModelData_Instance&) override {}
        std::set<std::string> Names;
        velto::ModelData_Color Colour;
    } aWalk;
    aRead.Accept (aWalk);
    EXPECT_TRUE (aWalk.Names.count ("Bolt")) << aWalk.Names.size();
    EXPECT_TRUE (aWalk.Names.count ("Frame"));
    EXPECT_TRUE (aWalk.Names.count ("first"));
    // Components pass through the file as percentages in text, so they are compared with a
    // tolerance and not exactly.
    EXPECT_NEAR (aWalk.Colour.R(), 0.2f, 1e-3f);
    EXPECT_NEAR (aWalk.Colour.B(), 0.6f, 1e-3f);
    std::set<std::string> aLayers;
    for (velto::ModelData_Model::LayerIterator anIt (aRead); anIt.HasNext();) {
        aLayers.insert (anIt.Next().Name().ToUTF8().Data());
    }
    // Checks that layers come back at all, not what they are called.
    EXPECT_FALSE (aLayers.empty());
}

TEST (IGESExport_StructureTest, KernelDocumentHasNamesColoursAndLayers)
{
    velto::ModelData_Part aPart = IGESExport::Part (BRepPrimAPI_MakeBox (1., 2., 3.).Shape(), "Bolt");
    aPart.SetAppearance (velto::ModelData_Appearance (velto::ModelData_Color (0.2f, 0.4f, 0.6f)));
    velto::ModelData_Layer aLayer (velto::Base_UTF16String ("bolts"));
    aLayer.Add (aPart);
    velto::ModelData_Assembly aFrame (velto::Base_UTF16String ("Frame"));
    aFrame.AddInstance (aPart, velto::ModelData_Transformation (Placement (0., gp_Vec (5., 0., 0.))), velto::Base_UTF16String ("first"));
    velto::ModelData_Model aModel;
    aModel.AddLayer (aLayer);
    aModel.AddRoot (aFrame);
    const std::string aPath = VeltoTest::TempDir() + "/xcaf.igs";
    velto::IGES_Writer aWriter;
    ASSERT_TRUE (IGESExport::Write (aWriter, aModel, aPath));

    opencascade::handle<TDocStd_Document> aDoc;
    XCAFApp_Application::GetApplication()->NewDocument ("MDTV-XCAF", aDoc);
    IGESCAFControl_Reader aReader;
    aReader.SetColorMode (true);
    aReader.SetNameMode (true);
    aReader.SetLayerMode (true);
    ASSERT_EQ (aReader.ReadFile (aPath.c_str()), IFSelect_RetDone);
    ASSERT_TRUE (aReader.Transfer (aDoc));
    std::set<std::string> aNames;
    // Starts at the main label and goes down all levels, so the set holds the names of every label
    // that has one, not just those of shapes.
    for (TDF_ChildIterator anIt (aDoc->Main(), true); anIt.More(); anIt.Next()) {
        opencascade::handle<TDataStd_Name> aName;
        if (anIt.Value().FindAttribute (TDataStd_Name::GetID(), aName)) {
            aNames.insert (TCollection_AsciiString (aName->Get()).ToCString());
        }
    }
    EXPECT_TRUE (aNames.count ("Bolt")) << aNames.size();
    TDF_LabelSequence aColours;
    // Asks for the colours the document lists, whichever shapes use them.
    XCAFDoc_DocumentTool::ColorTool (aDoc->Main())->GetColors (aColours);
    bool hasColour = false;
    for (const TDF_Label& aLabel : aColours) {
        Quantity_Color aColour;
        XCAFDoc_DocumentTool::ColorTool (aDoc->Main())->GetColor (aLabel, aColour);
        double r = 0., g = 0., b = 0.;
        // Quantity_Color stores linear components, while 0.2 and 0.6 are sRGB values. Read without
        // this argument they would come out near 0.033 and 0.319 and the comparison would fail.
        aColour.Values (r, g, b, Quantity_TOC_sRGB);
        // One matching colour is enough; others in the list do no harm.
        hasColour = hasColour || (std::abs (r - 0.2) < 1e-3 && std::abs (b - 0.6) < 1e-3);
    }
    EXPECT_TRUE (hasColour);
    TDF_LabelSequence aLayers;
    XCAFDoc_DocumentTool::LayerTool (aDoc->Main())->GetLayerLabels (aLayers);
    // The part's layer is the only one expected, so nothing else may have been put on a level of
    // its own.
    EXPECT_EQ (aLayers.Length(), 1);
}

} // namespace

namespace {

//! A planar face of four corners, in their order.
TopoDS_Face IGESExport_Quad (const gp_Pnt& theA, const gp_Pnt& theB, const gp_Pnt& theC, const gp_Pnt& theD)
{
    // The last argument closes the polygon from the fourth corner back to the first.
    BRepBuilderAPI_MakePolygon aPolygon (theA, theB, theC, theD, true);
    // The flag allows a plane as the surface and nothing else, so the four corners must lie in one
    // plane or no face is made.
    return BRepBuilderAPI_MakeFace (aPolygon.Wire(), true).Face();
}

//! The name and colour ("r", "g", "b", "-" for none) OCCT's XCAF gives
//! each face of an IGES file, from the nearest shape that carries one (the
//! face, its shell, the shape it lies in), with the face's area: "name
//! colour" to the total area of the faces so read.
std::map<std::string, double> IGESExport_FaceAttributes (const std::string& thePath)
{
    // Works in three steps: collect the labels' shapes with their names and colours, gather the
    // distinct faces, then let each face take its name and colour from the smallest shape around
    // it.
    std::map<std::string, double>         aResult;
    opencascade::handle<TDocStd_Document> aDoc;
    XCAFApp_Application::GetApplication()->NewDocument ("MDTV-XCAF", aDoc);
    IGESCAFControl_Reader aReader;
    aReader.SetNameMode (true);
    aReader.SetColorMode (true);
    // Records a failure and returns an empty map instead of stopping, as ASSERT cannot be used in
    // a function that returns a value. The caller's check on the size then fails too.
    if (aReader.ReadFile (thePath.c_str()) != IFSelect_RetDone || !aReader.Transfer (aDoc)) {
        ADD_FAILURE() << "OCCT cannot read " << thePath;
        return aResult;
    }
    const opencascade::handle<XCAFDoc_ColorTool> aColours = XCAFDoc_DocumentTool::ColorTool (aDoc->Main());
    // Each shape that carries a name or a colour, the smaller first.
    std::vector<std::pair<TopoDS_Shape, std::pair<std::string, std::string>>> aCarriers;
    for (TDF_ChildIterator anIt (XCAFDoc_DocumentTool::ShapesLabel (aDoc->Main()), true); anIt.More(); anIt.Next()) {
        // A reference stands for another label's shape under a placement. A placed face counts as
        // different from the unplaced one, so taking both could add the same area twice.
        if (!XCAFDoc_ShapeTool::IsShape (anIt.Value()) || XCAFDoc_ShapeTool::IsReference (anIt.Value())) {
            continue;
        }
        std::string                        aName = "-", aColour = "-";
        opencascade::handle<TDataStd_Name> aNameAttribute;
        if (anIt.Value().FindAttribute (TDataStd_Name::GetID(), aNameAttribute)) {
            const std::string aValue = TCollection_AsciiString (aNameAttribute->Get()).ToCString();
            if (!aValue.empty() && aValue.rfind ("=>", 0) != 0) {
                aName = aValue;
            }
        }
        Quantity_Color aValue;
        if (aColours->GetColor (anIt.Value(), XCAFDoc_ColorSurf, aValue) || aColours->GetColor (anIt.Value(), XCAFDoc_ColorGen, aValue)) {
            // The first component above 0.9 decides, so this tells apart pure red, green and blue,
            // which are the colours the test uses.
            aColour = aValue.Red() > 0.9 ? "r" : aValue.Green() > 0.9 ? "g" : aValue.Blue() > 0.9 ? "b" : "?";
        }
        // Shapes with neither name nor colour are kept too: their faces must still be counted, and
        // "-" gives way to a larger shape's value.
        aCarriers.push_back ({ XCAFDoc_ShapeTool::GetShape (anIt.Value()), { aName, aColour } });
    }
    // In TopAbs a smaller kind of shape has the larger value, with compound at 0, shell at 3 and
    // face at 4, so the descending order puts faces before shells and shells before compounds. A
    // stable sort keeps the label order among equals.
    std::stable_sort (aCarriers.begin(), aCarriers.end(), [] (const auto& theA, const auto& theB) { return theA.first.ShapeType() > theB.first.ShapeType(); });
    TopTools_IndexedMapOfShape aFaces;
    for (const auto& aCarrier : aCarriers) {
        // The map holds a face once, however many of the carriers contain it.
        TopExp::MapShapes (aCarrier.first, TopAbs_FACE, aFaces);
    }
    // The indexes of this map start at 1 and go up to and including its extent.
    for (int i = 1; i <= aFaces.Extent(); ++i) {
        std::string aName = "-", aColour = "-";
        for (const auto& aCarrier : aCarriers) {
            TopTools_IndexedMapOfShape aHeld;
            TopExp::MapShapes (aCarrier.first, TopAbs_FACE, aHeld);
            if (!aHeld.Contains (aFaces (i))) {
                continue;
            }
            // Name and colour are filled separately, and the first value found stays. A face with
            // colour "r" and no name, in a shell named "fins" with colour "b", gives "fins r".
            aName   = aName == "-" ? aCarrier.second.first : aName;
            aColour = aColour == "-" ? aCarrier.second.second : aColour;
        }
        GProp_GProps aProps;
        BRepGProp::SurfaceProperties (aFaces (i), aProps);
        // A new key starts at zero, and the mass of surface properties is the area. Two faces of
        // 100 that both read as "wall g" add up to 200.
        aResult[aName + " " + aColour] += aProps.Mass();
    }
    XCAFApp_Application::GetApplication()->Close (aDoc);
    return aResult;
}

} // namespace

// A sheet body's shells that the writer makes anew keep the name and
// colour of the shell they come from: a shell with an edge of three faces
// is written as its manifold parts (one face each here), two shells that
// share an edge as one shell. Each part and the joined shell once came
// back with neither; a shell written as it is kept its own.
TEST (IGESExport_StructureTest, ShellsMadeForWritingKeepTheirNameAndColour)
{
    // The body is put together by hand from sewn faces, because the test needs exact control over
    // which shells share an edge.
    BRep_Builder aBuilder;
    // Three fins on the z axis: one edge of three faces.
    TopoDS_Shell aFins;
    aBuilder.MakeShell (aFins);
    {
        BRepBuilderAPI_Sewing aSewing (1e-6);
        // Without this mode sewing joins at most two faces along an edge, and the three fins would
        // not share theirs.
        aSewing.SetNonManifoldMode (true);
        // This fin is 10 x 10. The other two run from the axis to (-5, 8) and (-5, -8), so each is
        // the root of 25 + 64, about 9.434, wide and 10 high.
        aSewing.Add (IGESExport_Quad ({ 0., 0., 0. }, { 10., 0., 0. }, { 10., 0., 10. }, { 0., 0., 10. }));
        aSewing.Add (IGESExport_Quad ({ 0., 0., 0. }, { 0., 0., 10. }, { -5., 8., 10. }, { -5., 8., 0. }));
        aSewing.Add (IGESExport_Quad ({ 0., 0., 0. }, { 0., 0., 10. }, { -5., -8., 10. }, { -5., -8., 0. }));
        aSewing.Perform();
        // Faces are taken from the sewn result, whatever shells it has, and put into one. They
        // still share the sewn edge.
        for (TopExp_Explorer aFaces (aSewing.SewedShape(), TopAbs_FACE); aFaces.More(); aFaces.Next()) {
            aBuilder.Add (aFins, aFaces.Current());
        }
    }
    // Two shells of a wall that share the edge x = 30, z = 0.
    TopoDS_Shell aWall[2];
    {
        // Both faces go through one sewing so that they share a single edge, and that edge stays
        // common after they are put into different shells.
        BRepBuilderAPI_Sewing aSewing (1e-6);
        aSewing.Add (IGESExport_Quad ({ 20., 0., 0. }, { 30., 0., 0. }, { 30., 10., 0. }, { 20., 10., 0. }));
        aSewing.Add (IGESExport_Quad ({ 30., 0., 0. }, { 30., 0., 10. }, { 30., 10., 10. }, { 30., 10., 0. }));
        aSewing.Perform();
        int k = 0;
        for (TopExp_Explorer aFaces (aSewing.SewedShape(), TopAbs_FACE); aFaces.More(); aFaces.Next(), ++k) {
            // Each face gets a shell of its own, with the counter as the index of the shell.
            aBuilder.MakeShell (aWall[k]);
            aBuilder.Add (aWall[k], aFaces.Current());
        }
        ASSERT_EQ (k, 2);
    }
    // A shell of its own, written as it is.
    TopoDS_Shell aRoof;
    aBuilder.MakeShell (aRoof);
    {
        BRepBuilderAPI_Sewing aSewing (1e-6);
        // Two faces that meet at x = 60, z = 0, away from the other shells: an edge of two faces
        // inside one shell gives no reason to split or join it.
        aSewing.Add (IGESExport_Quad ({ 50., 0., 0. }, { 60., 0., 0. }, { 60., 10., 0. }, { 50., 10., 0. }));
        aSewing.Add (IGESExport_Quad ({ 60., 0., 0. }, { 60., 0., 10. }, { 60., 10., 10. }, { 60., 10., 0. }));
        aSewing.Perform();
        for (TopExp_Explorer aFaces (aSewing.SewedShape(), TopAbs_FACE); aFaces.More(); aFaces.Next()) {
            aBuilder.Add (aRoof, aFaces.Current());
        }
    }
    TopoDS_Compound aBody;
    aBuilder.MakeCompound (aBody);
    // The shells go into one compound, so the writer meets them as parts of a single sheet body.
    for (const TopoDS_Shell& aShell : { aFins, aWall[0], aWall[1], aRoof }) {
        aBuilder.Add (aBody, aShell);
    }
    velto::ModelData_BRepRepresentation aRep;
    aRep.Add (aBody);
    // Both wall shells have the same name and colour, so there is one right answer for the shell
    // they are joined into.
    const struct
    {
        TopoDS_Shape Shell;
        const char*  Name;
        velto::ModelData_Color Colour;
    } aMarks[] = { { aFins, "fins", velto::ModelData_Color (1.f, 0.f, 0.f) },
                   { aWall[0], "wall", velto::ModelData_Color (0.f, 1.f, 0.f) },
                   { aWall[1], "wall", velto::ModelData_Color (0.f, 1.f, 0.f) },
                   { aRoof, "roof", velto::ModelData_Color (0.f, 0.f, 1.f) } };
    for (const auto& aMark : aMarks) {
        // Name and colour are set on the shells inside the body that was added, not on the body or
        // its faces, so a face that reads them must have got them through a shell.
        ASSERT_TRUE (aRep.SetName (aMark.Shell, velto::Base_UTF16String (aMark.Name)));
        ASSERT_TRUE (aRep.SetAppearance (aMark.Shell, velto::ModelData_Appearance (aMark.Colour)));
    }
    velto::ModelData_Model aModel;
    aModel.AddRoot (velto::ModelData_Part (aRep, velto::Base_UTF16String ("sheets")));
    const std::string  aPath = VeltoTest::TempDir() + "/shellattributes.igs";
    velto::IGES_Writer aWriter;
    ASSERT_TRUE (IGESExport::Write (aWriter, aModel, aPath));
    const std::map<std::string, double> aRead = IGESExport_FaceAttributes (aPath);
    // The slanted fins have about 94.34 each, so the fins total about 288.68.
    const double aFin = 100., aSlanted = 10. * std::sqrt (25. + 64.);
    // Areas show that no face was lost or moved to another mark: a fin without its attributes
    // would lower the first value and add an entry such as "- -".
    const std::map<std::string, double> anExpected = { { "fins r", aFin + 2. * aSlanted }, { "wall g", 200. }, { "roof b", 200. } };
    // The lambda is called at once, but the message is streamed only on failure, so the listing of
    // what was read costs nothing otherwise.
    ASSERT_EQ (aRead.size(), anExpected.size()) << [&] {
        std::string aText;
        for (const auto& anEntry : aRead) {
            aText += anEntry.first + ": " + std::to_string (anEntry.second) + "\n";
        }
        return aText;
    }();
    for (const auto& anEntry : anExpected) {
        // Checked before the next line, since at() throws for a missing key.
        ASSERT_EQ (aRead.count (anEntry.first), 1u) << anEntry.first;
        EXPECT_NEAR (aRead.at (anEntry.first), anEntry.second, 1e-6) << anEntry.first;
    }
}
