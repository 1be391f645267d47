// The IFC reader from file to model: the shared files against web-ifc
// (structure, names, placements, boxes and volumes), and small files that
// show the reader's rules and its handling of bad input.

#include <IFCTestRead.hxx>
#include <IFCTestSchema.hxx>

#include <IFC_Reader.hxx>
#include <IFC_Reader_Private.hxx>
#include <IFCBase_Model.hxx>

#include <STEP/tests/common/STEPTestModelText.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>
#include <Velto/tests/common/VeltoModelBodies.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BRepRepresentationImpl.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_Transformation.hxx>

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <gtest/gtest.h>

#include <oneapi/tbb/parallel_for.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <unistd.h>

namespace IFC_ReaderTestLocal {

//! An instance of the model named after an IFC product: the names from the
//! root down, its placement in the model and the bodies below it.
struct Node
{
    std::vector<std::string>  Path;
    gp_Trsf                   Placement;
    std::vector<TopoDS_Shape> Shapes;
};

std::string Utf8 (const velto::Base_UTF16String& theText)
{
    return theText.ToUTF8().Data();
}

class Tree
{
public:
    //! The named instances of the model; parts are converted when theWithShapes.
    explicit Tree (const velto::ModelData_Model& theModel, bool theWithShapes) : myWithShapes (theWithShapes)
    {
        for (velto::ModelData_Model::ElementIterator anIt (theModel); anIt.HasNext();) {
            const velto::ModelData_SceneGraphElement& aRoot = anIt.Next();
            Walk (aRoot, { Utf8 (aRoot.Name()) }, gp_Trsf(), static_cast<size_t> (-1));
        }
    }

    std::vector<Node> Nodes;

    //! The nodes at the path.
    std::vector<const Node*> At (const std::vector<std::string>& thePath) const
    {
        std::vector<const Node*> aNodes;
        for (const Node& aNode : Nodes) {
            if (aNode.Path == thePath) {
                aNodes.push_back (&aNode);
            }
        }
        return aNodes;
    }

private:
    void Walk (const velto::ModelData_SceneGraphElement& theElement, const std::vector<std::string>& thePath, const gp_Trsf& thePlacement,
               size_t theOwner)
    {
        // A product without shape and without members is an instance of nothing.
        if (theElement.IsNull()) {
            return;
        }
        if (theElement.TypeId() == velto::ModelData_Instance::GetTypeId()) {
            const auto&   anInstance = static_cast<const velto::ModelData_Instance&> (theElement);
            const gp_Trsf aPlacement = IFCTest::Placement (anInstance, thePlacement);
            const std::string aName = Utf8 (anInstance.Name());
            std::vector<std::string> aPath = thePath;
            size_t anOwner = theOwner;
            // The own shape of an aggregate is an instance named like it.
            const bool isOwnShape = !anInstance.Reference().IsNull() && anInstance.Reference().TypeId() == velto::ModelData_Part::GetTypeId()
                                    && thePath.back() == aName;
            if (!aName.empty() && !isOwnShape) {
                aPath.push_back (aName);
                anOwner = Nodes.size();
                Nodes.push_back (Node { aPath, aPlacement, {} });
            }
            Walk (anInstance.Reference(), aPath, aPlacement, anOwner);
        } else if (theElement.TypeId() == velto::ModelData_Assembly::GetTypeId()) {
            for (velto::ModelData_Model::ElementIterator anIt (theElement); anIt.HasNext();) {
                Walk (anIt.Next(), thePath, thePlacement, theOwner);
            }
        } else if (myWithShapes && theOwner < Nodes.size()) {
            const velto::ModelData_BRepRepresentation aRep = static_cast<const velto::ModelData_Part&> (theElement).BRepRepresentation();
            if (!aRep.IsNull()) {
                const TopoDS_Shape aShape = aRep.Get().ToOCC();
                if (!aShape.IsNull()) {
                    // Mapped items may scale: a location carries no scale.
                    const bool isRigid = std::abs (thePlacement.ScaleFactor() - 1.) < 1e-12;
                    Nodes[theOwner].Shapes.push_back (isRigid ? aShape.Moved (TopLoc_Location (thePlacement))
                                                              : BRepBuilderAPI_Transform (aShape, thePlacement, true).Shape());
                }
            }
        }
    }

    bool myWithShapes;
};

struct OracleProduct
{
    std::string              Type;
    int                      Children = 0;
    bool                     HasMatrix = false;
    std::array<double, 16>   Matrix {};
    std::vector<std::string> Path;
};

struct OracleMesh
{
    std::array<double, 6> Box {};
    double                Volume = 0.;
    bool                  IsClosed = false;
    std::string           Name;
};

struct Oracle
{
    std::vector<OracleProduct> Products;
    std::vector<OracleMesh>    Meshes;
    std::string                Failure;
};

std::vector<std::string> Split (const std::string& theText, const std::string& theSeparator)
{
    std::vector<std::string> aParts;
    size_t aStart = 0;
    for (size_t aPos; (aPos = theText.find (theSeparator, aStart)) != std::string::npos; aStart = aPos + theSeparator.size()) {
        aParts.push_back (theText.substr (aStart, aPos - aStart));
    }
    aParts.push_back (theText.substr (aStart));
    return aParts;
}

Oracle RunOracle (const std::string& thePath)
{
    Oracle aResult;
    const IFCTest::Run aRun = IFCTest::Oracle ("structure '" + thePath + "'");
    if (aRun.Status != 0) {
        aResult.Failure = aRun.Output;
        return aResult;
    }
    std::istringstream aLines (aRun.Output);
    for (std::string aLine; std::getline (aLines, aLine);) {
        std::istringstream aWords (aLine);
        std::string        aKind;
        aWords >> aKind;
        if (aKind == "P") {
            OracleProduct aProduct;
            std::string   aFirst;
            aWords >> aProduct.Type >> aProduct.Children >> aFirst;
            if (aFirst != "-") {
                aProduct.HasMatrix = true;
                aProduct.Matrix[0] = std::stod (aFirst);
                for (size_t i = 1; i < 16; ++i) {
                    aWords >> aProduct.Matrix[i];
                }
            }
            std::string aRest;
            std::getline (aWords, aRest);
            aProduct.Path = Split (aRest.substr (1), " / ");
            aResult.Products.push_back (aProduct);
        } else if (aKind == "M") {
            OracleMesh aMesh;
            for (double& aValue : aMesh.Box) {
                aWords >> aValue;
            }
            int isClosed = 0;
            aWords >> aMesh.Volume >> isClosed;
            aMesh.IsClosed = isClosed == 1;
            std::getline (aWords, aMesh.Name);
            aMesh.Name = aMesh.Name.empty() ? aMesh.Name : aMesh.Name.substr (1);
            aResult.Meshes.push_back (aMesh);
        }
    }
    return aResult;
}

std::string Join (const std::vector<std::string>& thePath)
{
    std::string aText;
    for (const std::string& aName : thePath) {
        aText += (aText.empty() ? "" : " / ") + aName;
    }
    return aText;
}

//! Whether the placement equals the column-major matrix in file units
//! scaled by theCoef, within 1e-9 relative.
bool SamePlacement (const gp_Trsf& theTrsf, const std::array<double, 16>& theMatrix, double theCoef)
{
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 4; ++c) {
            const double anExpected = theMatrix[(c - 1) * 4 + (r - 1)] * (c == 4 ? theCoef : 1.);
            if (std::abs (theTrsf.Value (r, c) - anExpected) > 1e-9 * std::max (1., std::abs (anExpected))) {
                return false;
            }
        }
    }
    return true;
}

Bnd_Box BoxOf (const std::vector<TopoDS_Shape>& theShapes)
{
    Bnd_Box aBox;
    for (const TopoDS_Shape& aShape : theShapes) {
        BRepBndLib::AddOptimal (aShape, aBox, false, false);
    }
    return aBox;
}

double VolumeOf (const std::vector<TopoDS_Shape>& theShapes)
{
    double aVolume = 0.;
    for (const TopoDS_Shape& aShape : theShapes) {
        // Closed shells of surface models enclose a volume as solids do.
        const TopAbs_ShapeEnum aType = TopExp_Explorer (aShape, TopAbs_SOLID).More() ? TopAbs_SOLID : TopAbs_SHELL;
        for (TopExp_Explorer anExp (aShape, aType); anExp.More(); anExp.Next()) {
            GProp_GProps aProps;
            BRepGProp::VolumeProperties (anExp.Current(), aProps);
            aVolume += std::abs (aProps.Mass());
        }
    }
    return aVolume;
}

//! Counts of solids, shells and faces, for messages.
std::string Describe (const std::vector<TopoDS_Shape>& theShapes)
{
    std::ostringstream aText;
    for (const TopoDS_Shape& aShape : theShapes) {
        int aCounts[3] = {};
        const TopAbs_ShapeEnum aTypes[3] = { TopAbs_SOLID, TopAbs_SHELL, TopAbs_FACE };
        for (int k = 0; k < 3; ++k) {
            for (TopExp_Explorer anExp (aShape, aTypes[k]); anExp.More(); anExp.Next()) {
                ++aCounts[k];
            }
        }
        aText << "[type " << aShape.ShapeType() << ": " << aCounts[0] << " solids " << aCounts[1] << " shells " << aCounts[2] << " faces]";
    }
    return aText.str();
}

using IFCTest::Read;
using IFCTest::TempFile;

struct SharedFile
{
    std::string              Name;
    double                   LengthCoef; //!< file units to millimetres
    std::array<double, 6>    Box;        //!< whole model, file metres, Z up
    std::vector<std::string> Storeys;
    //! Products whose box differs from web-ifc's open mesh of them (walls
    //! clipped by half spaces); printed, not compared.
    std::vector<std::string> BoxDiffers {};
};

void PrintTo (const SharedFile& theFile, std::ostream* theStream)
{
    *theStream << theFile.Name;
}

const std::vector<SharedFile>& SharedFiles()
{
    static const std::vector<SharedFile> aFiles = {
        { "AC14-FZK-Haus.ifc", 1000., { -3, -3, -1, 15, 13, 6.318 }, { "0. Erdgeschoss", "1. Dachgeschoss" } },
        { "House.ifc", 1., { -6.04, -8.01, -0.6, 11.5, 6.1, 9.245 },
          { "\xD0\xA3\xD1\x80\xD0\xBE\xD0\xB2\xD0\xB5\xD0\xBD\xD1\x8C 1", "\xD0\xA3\xD1\x80\xD0\xBE\xD0\xB2\xD0\xB5\xD0\xBD\xD1\x8C 2",
            "\xD0\x9A\xD1\x80\xD0\xBE\xD0\xB2\xD0\xBB\xD1\x8F" } },
        { "Roof-01_BCAD.ifc", 1000., { 0, -35.013, 0, 25, 0, 8.641 }, {}, { "wall_07", "wall_10" } },
        { "SmallModelIfc2x3.ifc", 1., { -7.209, -2.559, -0.32, 5.091, 4.741, 3 }, {} },
    };
    return aFiles;
}

//! Visits each element of the model depth first, an instance before what it
//! references, so a part shared by two instances is visited twice.
void ForEachElement (const velto::ModelData_Model&                                   theModel,
                     const std::function<void (const velto::ModelData_SceneGraphElement&)>& theVisit)
{
    std::function<void (const velto::ModelData_SceneGraphElement&)> aWalk = [&] (const velto::ModelData_SceneGraphElement& theElement) {
        if (theElement.IsNull()) {
            return;
        }
        theVisit (theElement);
        if (theElement.TypeId() == velto::ModelData_Instance::GetTypeId()) {
            aWalk (static_cast<const velto::ModelData_Instance&> (theElement).Reference());
        } else if (theElement.TypeId() == velto::ModelData_Assembly::GetTypeId()) {
            for (velto::ModelData_Model::ElementIterator anIt (theElement); anIt.HasNext();) {
                aWalk (anIt.Next());
            }
        }
    };
    for (velto::ModelData_Model::ElementIterator anIt (theModel); anIt.HasNext();) {
        aWalk (anIt.Next());
    }
}

//! The parts of the model, depth first.
std::vector<velto::ModelData_Part> Parts (const velto::ModelData_Model& theModel)
{
    std::vector<velto::ModelData_Part> aParts;
    ForEachElement (theModel, [&] (const velto::ModelData_SceneGraphElement& theElement) {
        if (theElement.TypeId() == velto::ModelData_Part::GetTypeId()) {
            aParts.push_back (static_cast<const velto::ModelData_Part&> (theElement));
        }
    });
    return aParts;
}

} // namespace IFC_ReaderTestLocal

namespace IFCRT = IFC_ReaderTestLocal;

class IFC_ReaderFiles : public ::testing::TestWithParam<IFCRT::SharedFile>
{};

// Every product web-ifc places in the spatial structure is an instance at
// the same chain of names, placed by web-ifc's matrix; storeys keep their
// decoded names.
TEST_P (IFC_ReaderFiles, StructureNamesAndPlacements)
{
    const IFCRT::SharedFile& aFile = GetParam();
    const std::string        aPath = VeltoTest::DataPath ("ifc/" + aFile.Name);
    VELTO_REQUIRE_DATA (aPath);
    velto::IFC_Reader      aReader;
    velto::ModelData_Model aModel;
    ASSERT_TRUE (IFCRT::Read (aReader, aModel, aPath, true));
    const IFCRT::Tree aTree (aModel, false);
    ASSERT_FALSE (aTree.Nodes.empty());

    for (const std::string& aStorey : aFile.Storeys) {
        bool isFound = false;
        for (const IFCRT::Node& aNode : aTree.Nodes) {
            isFound = isFound || aNode.Path.back() == aStorey;
        }
        EXPECT_TRUE (isFound) << aStorey;
    }

    const IFCRT::Oracle anOracle = IFCRT::RunOracle (aPath);
    ASSERT_TRUE (anOracle.Failure.empty()) << anOracle.Failure;
    size_t aCompared = 0;
    for (const IFCRT::OracleProduct& aProduct : anOracle.Products) {
        if (aProduct.Type == "IfcOpeningElement" || (aProduct.Type == "IfcSpace" && aProduct.Children == 0)) {
            continue;
        }
        // Unnamed instances are also the model's own links (mapped items,
        // parts below products): names are compared without empty ones.
        std::vector<std::string> aNamed;
        for (const std::string& aName : aProduct.Path) {
            if (!aName.empty()) {
                aNamed.push_back (aName);
            }
        }
        if (aProduct.Path.back().empty()) {
            continue;
        }
        const std::vector<const IFCRT::Node*> aNodes = aTree.At (aNamed);
        ASSERT_FALSE (aNodes.empty()) << IFCRT::Join (aProduct.Path);
        if (aProduct.HasMatrix) {
            bool isPlaced = false;
            for (const IFCRT::Node* aNode : aNodes) {
                isPlaced = isPlaced || IFCRT::SamePlacement (aNode->Placement, aProduct.Matrix, aFile.LengthCoef);
            }
            EXPECT_TRUE (isPlaced) << IFCRT::Join (aProduct.Path);
        }
        ++aCompared;
    }
    // web-ifc reads no relationship of House.ifc (its omitted attributes
    // are written "*"): there the storeys and the geometry speak.
    std::cout << aFile.Name << ": " << aTree.Nodes.size() << " named instances, " << aCompared << " compared with web-ifc\n";
}

// After the import is finished, every meshed product of web-ifc has an
// instance of its name whose bodies fill its box and, for closed meshes,
// its volume; the whole model fills the file's box.
TEST_P (IFC_ReaderFiles, BodiesAgreeWithWebIfc)
{
    const IFCRT::SharedFile& aFile = GetParam();
    const std::string        aPath = VeltoTest::DataPath ("ifc/" + aFile.Name);
    VELTO_REQUIRE_DATA (aPath);
    velto::IFC_Reader      aReader;
    velto::ModelData_Model aModel;
    ASSERT_TRUE (IFCRT::Read (aReader, aModel, aPath, false));
    const IFCRT::Tree aTree (aModel, true);

    std::vector<TopoDS_Shape> anAll;
    size_t                    anInvalid = 0;
    for (const IFCRT::Node& aNode : aTree.Nodes) {
        for (const TopoDS_Shape& aShape : aNode.Shapes) {
            anAll.push_back (aShape);
            if (!BRepCheck_Analyzer (aShape).IsValid()) {
                ++anInvalid;
                std::cout << "  invalid body in " << IFCRT::Join (aNode.Path) << "\n";
            }
        }
    }
    EXPECT_EQ (anInvalid, 0u);
    const Bnd_Box aBox = IFCRT::BoxOf (anAll);
    ASSERT_FALSE (aBox.IsVoid());
    double aMin[3], aMax[3];
    aBox.Get (aMin[0], aMin[1], aMin[2], aMax[0], aMax[1], aMax[2]);
    const double aToMetre = 1. / 1000.;
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR (aMin[k] * aToMetre, aFile.Box[k], 1e-3) << k;
        EXPECT_NEAR (aMax[k] * aToMetre, aFile.Box[k + 3], 1e-3) << k;
    }

    const IFCRT::Oracle anOracle = IFCRT::RunOracle (aPath);
    ASSERT_TRUE (anOracle.Failure.empty()) << anOracle.Failure;
    size_t aVolumes = 0, anUnnamed = 0;
    for (const IFCRT::OracleMesh& aMesh : anOracle.Meshes) {
        // An unnamed product cannot be told from the model's own links.
        if (aMesh.Name.empty()) {
            ++anUnnamed;
            continue;
        }
        const IFCRT::Node* aBest = nullptr;
        double             aBestDistance = 0.;
        std::array<double, 6> aBestBox {};
        for (const IFCRT::Node& aNode : aTree.Nodes) {
            if (aNode.Path.back() != aMesh.Name || aNode.Shapes.empty()) {
                continue;
            }
            const Bnd_Box aNodeBox = IFCRT::BoxOf (aNode.Shapes);
            if (aNodeBox.IsVoid()) {
                continue;
            }
            std::array<double, 6> aCorners;
            aNodeBox.Get (aCorners[0], aCorners[1], aCorners[2], aCorners[3], aCorners[4], aCorners[5]);
            double aDistance = 0.;
            for (size_t k = 0; k < 6; ++k) {
                aCorners[k] *= aToMetre;
                aDistance = std::max (aDistance, std::abs (aCorners[k] - aMesh.Box[k]));
            }
            if (!aBest || aDistance < aBestDistance) {
                aBest = &aNode;
                aBestDistance = aDistance;
                aBestBox = aCorners;
            }
        }
        ASSERT_TRUE (aBest) << aMesh.Name;
        const bool isKnown = std::find (aFile.BoxDiffers.begin(), aFile.BoxDiffers.end(), aMesh.Name) != aFile.BoxDiffers.end();
        if (isKnown) {
            std::cout << "  " << aMesh.Name << ": boxes differ by " << aBestDistance << " m\n";
        } else {
            EXPECT_LT (aBestDistance, 1e-3) << aMesh.Name;
        }
        if (!aMesh.IsClosed) {
            continue;
        }
        if (!TopExp_Explorer (aBest->Shapes.front(), TopAbs_SOLID).More()) {
            // A surface model read as shells: web-ifc welds its mesh closed.
            std::cout << "  no solid for " << aMesh.Name << ": " << IFCRT::Describe (aBest->Shapes) << "\n";
            continue;
        }
        if (aMesh.Volume > 0.) {
            const double aVolume = IFCRT::VolumeOf (aBest->Shapes) * aToMetre * aToMetre * aToMetre;
            EXPECT_NEAR (aVolume, aMesh.Volume, aMesh.Volume * 0.01) << aMesh.Name << " " << IFCRT::Describe (aBest->Shapes);
            ++aVolumes;
        }
    }
    std::cout << aFile.Name << ": " << anOracle.Meshes.size() << " meshed products (" << anUnnamed << " unnamed), " << aVolumes
              << " volumes compared\n";
}

INSTANTIATE_TEST_SUITE_P (Shared, IFC_ReaderFiles, ::testing::ValuesIn (IFCRT::SharedFiles()),
                          [] (const ::testing::TestParamInfo<IFCRT::SharedFile>& theInfo) {
                              std::string aName = theInfo.param.Name.substr (0, theInfo.param.Name.find ('.'));
                              for (char& c : aName) {
                                  c = std::isalnum (static_cast<unsigned char> (c)) ? c : '_';
                              }
                              return aName;
                          });

namespace IFC_ReaderTestLocal {

//! Project, site, storey (a Cyrillic name), a wall with an apostrophe in its
//! name, an opening voiding it, an empty space and the layer Walls on the
//! wall's body; millimetres.
std::string Fixture (const std::string& theExtra = std::string(), bool theWithProject = true)
{
    std::string aRecords =
        "#1=IFCPROJECT('g1',$,'P',$,$,$,$,(#20),#10);\n"
        "#10=IFCUNITASSIGNMENT((#11));\n"
        "#11=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);\n"
        "#20=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-5,#21,$);\n"
        "#21=IFCAXIS2PLACEMENT3D(#22,$,$);\n"
        "#22=IFCCARTESIANPOINT((0.,0.,0.));\n"
        "#30=IFCSITE('g2',$,'Site',$,$,#31,$,$,.ELEMENT.,$,$,$,$,$);\n"
        "#31=IFCLOCALPLACEMENT($,#21);\n"
        "#50=IFCBUILDINGSTOREY('g3',$,'S \\X2\\0423\\X0\\',$,$,#51,$,$,.ELEMENT.,0.);\n"
        "#51=IFCLOCALPLACEMENT(#31,#52);\n"
        "#52=IFCAXIS2PLACEMENT3D(#53,$,$);\n"
        "#53=IFCCARTESIANPOINT((0.,0.,100.));\n"
        "#60=IFCRELAGGREGATES('g4',$,$,$,#30,(#50));\n"
        "#70=IFCWALL('g5',$,'W''1',$,$,#71,#80,$);\n"
        "#71=IFCLOCALPLACEMENT(#51,#72);\n"
        "#72=IFCAXIS2PLACEMENT3D(#73,$,$);\n"
        "#73=IFCCARTESIANPOINT((10.,0.,0.));\n"
        "#80=IFCPRODUCTDEFINITIONSHAPE($,$,(#81));\n"
        "#81=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#82));\n"
        "#82=IFCEXTRUDEDAREASOLID(#83,#21,#86,50.);\n"
        "#83=IFCRECTANGLEPROFILEDEF(.AREA.,$,#84,100.,200.);\n"
        "#84=IFCAXIS2PLACEMENT2D(#85,$);\n"
        "#85=IFCCARTESIANPOINT((0.,0.));\n"
        "#86=IFCDIRECTION((0.,0.,1.));\n"
        "#90=IFCRELCONTAINEDINSPATIALSTRUCTURE('g6',$,$,$,(#70,#100,#140),#50);\n"
        "#100=IFCOPENINGELEMENT('g7',$,'O',$,$,#101,#110,$);\n"
        "#101=IFCLOCALPLACEMENT(#71,#21);\n"
        "#110=IFCPRODUCTDEFINITIONSHAPE($,$,(#111));\n"
        "#111=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#112));\n"
        "#112=IFCEXTRUDEDAREASOLID(#113,#21,#86,50.);\n"
        "#113=IFCRECTANGLEPROFILEDEF(.AREA.,$,#84,20.,20.);\n"
        "#120=IFCRELVOIDSELEMENT('g8',$,$,$,#70,#100);\n"
        "#130=IFCPRESENTATIONLAYERASSIGNMENT('Walls',$,(#81),$);\n"
        "#140=IFCSPACE('g9',$,'Room',$,$,#51,$,$,.ELEMENT.,.INTERNAL.,$);\n";
    if (theWithProject) {
        aRecords += "#40=IFCRELAGGREGATES('g0',$,$,$,#1,(#30));\n";
    }
    return IFCTest::FileText (aRecords + theExtra);
}

//! The fixture with the wall's body representation made of theItems.
std::string WithWallItems (const std::string& theExtra, const std::string& theItems, const std::string& theType = "SweptSolid")
{
    std::string aText = Fixture (theExtra);
    const std::string aPlain = "(#20,'Body','SweptSolid',(#82))";
    aText.replace (aText.find (aPlain), aPlain.size(), "(#20,'Body','" + theType + "',(" + theItems + "))");
    return aText;
}

std::vector<std::string> Paths (const velto::ModelData_Model& theModel)
{
    std::vector<std::string> aPaths;
    for (const Node& aNode : Tree (theModel, false).Nodes) {
        aPaths.push_back (Join (aNode.Path));
    }
    return aPaths;
}

bool Has (const std::vector<std::string>& theList, const std::string& theText)
{
    return std::find (theList.begin(), theList.end(), theText) != theList.end();
}

} // namespace IFC_ReaderTestLocal

namespace IFC_ReaderTestLocal {

velto::internal::IFC_Reader_Private& Private (const velto::IFC_Reader& theReader)
{
    return static_cast<velto::internal::IFC_Reader_Private&> (*theReader.Private());
}

//! The volume and the faces of each named node's bodies, one line a node.
std::string Bodies (const velto::ModelData_Model& theModel)
{
    std::ostringstream aText;
    aText.precision (9);
    for (const Node& aNode : Tree (theModel, true).Nodes) {
        size_t aFaces = 0;
        for (const TopoDS_Shape& aShape : aNode.Shapes) {
            for (TopExp_Explorer aFace (aShape, TopAbs_FACE); aFace.More(); aFace.Next()) {
                ++aFaces;
            }
        }
        aText << Join (aNode.Path) << ": " << VolumeOf (aNode.Shapes) << ", " << aFaces << " faces\n";
    }
    return aText.str();
}

} // namespace IFC_ReaderTestLocal

// Names decoded, placements composed, the opening cut from the wall, the
// empty space and the opening left out, the layer made and joined.
TEST (IFC_Reader, SmallProject)
{
    const IFCRT::TempFile  aFile (IFCRT::Fixture());
    velto::IFC_Reader      aReader;
    velto::ModelData_Model aModel;
    ASSERT_TRUE (IFCRT::Read (aReader, aModel, aFile.Path(), false));
    const IFCRT::Tree aTree (aModel, true);
    const std::string aWall = "P / Site / S \xD0\xA3 / W'1";
    const std::vector<std::string> aPaths = IFCRT::Paths (aModel);
    EXPECT_EQ (aPaths, (std::vector<std::string> { "P / Site", "P / Site / S \xD0\xA3", aWall }));
    const auto aNodes = aTree.At ({ "P", "Site", "S \xD0\xA3", "W'1" });
    ASSERT_EQ (aNodes.size(), 1u);
    EXPECT_TRUE (aNodes.front()->Placement.TranslationPart().IsEqual (gp_XYZ (10., 0., 100.), 1e-12));
    ASSERT_EQ (aNodes.front()->Shapes.size(), 1u);
    EXPECT_NEAR (IFCRT::VolumeOf (aNodes.front()->Shapes), 100. * 200. * 50. - 20. * 20. * 50., 1e-6);

    size_t aLayers = 0;
    for (velto::ModelData_Model::LayerIterator anIt (aModel); anIt.HasNext();) {
        const velto::ModelData_Layer& aLayer = anIt.Next();
        EXPECT_EQ (IFCRT::Utf8 (aLayer.Name()), "Walls");
        EXPECT_TRUE (aLayer.IsVisible());
        ++aLayers;
    }
    EXPECT_EQ (aLayers, 1u);
}

// A second opening beside the fixture's 20 x 20 one: apart, touching,
// overlapping, outside the wall, or the same opening voiding twice. Each
// takes its material once.
TEST (IFC_Reader, OpeningsApartTouchingAndTwice)
{
    struct Case
    {
        const char* Name;
        const char* Extra;
        double      Volume;
    };
    const std::string aSecond = "#200=IFCOPENINGELEMENT('h1',$,'O2',$,$,#201,#110,$);\n#201=IFCLOCALPLACEMENT(#71,#202);\n"
                                "#202=IFCAXIS2PLACEMENT3D(#203,$,$);\n#204=IFCRELVOIDSELEMENT('h2',$,$,$,#70,#200);\n";
    const double aWall = 100. * 200. * 50., anOpening = 20. * 20. * 50.;
    const Case aCases[] = {
        {"apart", "#203=IFCCARTESIANPOINT((0.,60.,0.));\n", aWall - 2. * anOpening},
        {"touching", "#203=IFCCARTESIANPOINT((0.,20.,0.));\n", aWall - 2. * anOpening},
        {"overlapping", "#203=IFCCARTESIANPOINT((0.,10.,0.));\n", aWall - 1.5 * anOpening},
        {"outside the wall", "#203=IFCCARTESIANPOINT((0.,500.,0.));\n", aWall - anOpening},
    };
    for (const Case& aCase : aCases) {
        const IFCRT::TempFile  aFile (IFCRT::Fixture (aSecond + aCase.Extra));
        velto::IFC_Reader      aReader;
        velto::ModelData_Model aModel;
        ASSERT_TRUE (IFCRT::Read (aReader, aModel, aFile.Path(), false)) << aCase.Name;
        const IFCRT::Tree aTree (aModel, true);
        const auto        aNodes = aTree.At ({ "P", "Site", "S \xD0\xA3", "W'1" });
        ASSERT_EQ (aNodes.size(), 1u) << aCase.Name;
        ASSERT_EQ (aNodes.front()->Shapes.size(), 1u) << aCase.Name;
        EXPECT_TRUE (BRepCheck_Analyzer (aNodes.front()->Shapes.front()).IsValid()) << aCase.Name;
        EXPECT_NEAR (IFCRT::VolumeOf (aNodes.front()->Shapes), aCase.Volume, 1e-6) << aCase.Name;
    }
    // The same opening voiding the wall twice cuts once.
    const IFCRT::TempFile  aFile (IFCRT::Fixture ("#121=IFCRELVOIDSELEMENT('g10',$,$,$,#70,#100);\n"));
    velto::IFC_Reader      aReader;
    velto::ModelData_Model aModel;
    ASSERT_TRUE (IFCRT::Read (aReader, aModel, aFile.Path(), false));
    const IFCRT::Tree aTree (aModel, true);
    const auto        aNodes = aTree.At ({ "P", "Site", "S \xD0\xA3", "W'1" });
    ASSERT_EQ (aNodes.size(), 1u);
    EXPECT_NEAR (IFCRT::VolumeOf (aNodes.front()->Shapes), aWall - anOpening, 1e-6);
}

namespace IFC_ReaderTestLocal {

//! The records of an axis-parallel box's corners and outward faces from
//! record theNext on; the faces' numbers are appended to theFaces.
std::string BoxFaces (int& theNext, const gp_XYZ& theMin, const gp_XYZ& theMax, std::vector<int>& theFaces)
{
    std::ostringstream aText;
    aText.precision (17);
    const int aFirst = theNext;
    for (int i = 0; i < 8; ++i) {
        aText << "#" << theNext++ << "=IFCCARTESIANPOINT((" << ((i & 1) ? theMax : theMin).X() << ","
              << ((i & 2) ? theMax : theMin).Y() << "," << ((i & 4) ? theMax : theMin).Z() << "));\n";
    }
    // Corner i has x from bit 0, y from bit 1, z from bit 2.
    const int aLoops[6][4] = { { 0, 2, 3, 1 }, { 4, 5, 7, 6 }, { 0, 1, 5, 4 }, { 2, 6, 7, 3 }, { 0, 4, 6, 2 }, { 1, 3, 7, 5 } };
    for (const auto& aLoop : aLoops) {
        aText << "#" << theNext << "=IFCPOLYLOOP((";
        for (int k = 0; k < 4; ++k) {
            aText << (k ? ",#" : "#") << aFirst + aLoop[k];
        }
        aText << "));\n#" << theNext + 1 << "=IFCFACEOUTERBOUND(#" << theNext << ",.T.);\n#" << theNext + 2 << "=IFCFACE((#"
              << theNext + 1 << "));\n";
        theFaces.push_back (theNext + 2);
        theNext += 3;
    }
    return aText.str();
}

//! The records of a faceted B-rep of one closed shell of theFaces, the
//! body of a proxy named theName in the fixture's storey.
std::string BrepProxy (const std::vector<int>& theFaces, const char* theName)
{
    std::string aRecords = "#900=IFCCLOSEDSHELL((";
    for (size_t i = 0; i < theFaces.size(); ++i) {
        aRecords += (i ? ",#" : "#") + std::to_string (theFaces[i]);
    }
    return aRecords + "));\n#901=IFCFACETEDBREP(#900);\n#902=IFCSHAPEREPRESENTATION(#20,'Body','Brep',(#901));\n"
                      "#903=IFCPRODUCTDEFINITIONSHAPE($,$,(#902));\n#904=IFCBUILDINGELEMENTPROXY('k1',$,'" + theName + "',$,$,#51,#903,$,$);\n"
                      "#905=IFCRELCONTAINEDINSPATIALSTRUCTURE('k2',$,$,$,(#904),#50);\n";
}

} // namespace IFC_ReaderTestLocal

// A faceted B-rep whose one closed shell is several boxes that share no
// corner: a post, and bars whose ends touch it or reach a rounding's width
// into it, as railings are written. Each box is a solid of its own.
TEST (IFC_Reader, FacetedBrepOfSeveralBoxes)
{
    struct Case
    {
        const char*                            Name;
        std::vector<std::pair<gp_XYZ, gp_XYZ>> Boxes; //!< corners, min and max
    };
    const std::pair<gp_XYZ, gp_XYZ> aPost (gp_XYZ (0., 0., 0.), gp_XYZ (40., 40., 950.));
    const Case aCases[] = {
        {"apart", { aPost, { gp_XYZ (100., 15., 500.), gp_XYZ (600., 25., 510.) } }},
        {"touching", { aPost, { gp_XYZ (40., 15., 500.), gp_XYZ (600., 25., 510.) } }},
        {"reaching in", { aPost, { gp_XYZ (40. - 2e-5, 15., 500.), gp_XYZ (600., 25., 510.) },
                          { gp_XYZ (40. - 2e-5, 15., 300.), gp_XYZ (600., 25., 310.) } }},
    };
    for (const Case& aCase : aCases) {
        int              aNext = 1000;
        std::vector<int> aFaces;
        std::string      aRecords;
        double           aVolume = 0.;
        for (const auto& aBox : aCase.Boxes) {
            aRecords += IFCRT::BoxFaces (aNext, aBox.first, aBox.second, aFaces);
            const gp_XYZ aSize = aBox.second - aBox.first;
            aVolume += aSize.X() * aSize.Y() * aSize.Z();
        }
        aRecords += IFCRT::BrepProxy (aFaces, "Railing");
        const IFCRT::TempFile  aFile (IFCRT::Fixture (aRecords));
        velto::IFC_Reader      aReader;
        velto::ModelData_Model aModel;
        ASSERT_TRUE (IFCRT::Read (aReader, aModel, aFile.Path(), false)) << aCase.Name;
        const IFCRT::Tree aTree (aModel, true);
        const auto        aNodes = aTree.At ({ "P", "Site", "S \xD0\xA3", "Railing" });
        ASSERT_EQ (aNodes.size(), 1u) << aCase.Name;
        size_t aSolids = 0;
        for (const TopoDS_Shape& aShape : aNodes.front()->Shapes) {
            EXPECT_TRUE (BRepCheck_Analyzer (aShape).IsValid()) << aCase.Name;
            for (TopExp_Explorer aSolid (aShape, TopAbs_SOLID); aSolid.More(); aSolid.Next()) {
                ++aSolids;
            }
        }
        EXPECT_EQ (aSolids, aCase.Boxes.size()) << aCase.Name << ": " << IFCRT::Describe (aNodes.front()->Shapes);
        // The bars' ends inside the post add 4e-3 of a cubic unit.
        EXPECT_NEAR (IFCRT::VolumeOf (aNodes.front()->Shapes), aVolume, 1e-2) << aCase.Name;
    }
}

// A faceted B-rep of a box whose bottom face's loop has a corner midway
// along its edge with a side, which the side's loop has not, as exporters
// write holes' bounds: the shell, open there as its loops are shared, is
// sewn closed and read as one solid of the box.
TEST (IFC_Reader, FacetedBrepWithACornerOneFaceLacks)
{
    int              aNext = 1000;
    std::vector<int> aFaces;
    std::string      aRecords = IFCRT::BoxFaces (aNext, gp_XYZ (0., 0., 0.), gp_XYZ (100., 200., 50.), aFaces);
    // The bottom's loop, corners 0, 2, 3, 1 (the first record of the
    // loops), takes a corner midway from 0 to 2.
    const std::string aLoop = "#1008=IFCPOLYLOOP((#1000,#1002,#1003,#1001));";
    ASSERT_NE (aRecords.find (aLoop), std::string::npos);
    aRecords.replace (aRecords.find (aLoop), aLoop.size(), "#1008=IFCPOLYLOOP((#1000,#999,#1002,#1003,#1001));");
    aRecords += "#999=IFCCARTESIANPOINT((0.,100.,0.));\n" + IFCRT::BrepProxy (aFaces, "Block");
    const IFCRT::TempFile  aFile (IFCRT::Fixture (aRecords));
    velto::IFC_Reader      aReader;
    velto::ModelData_Model aModel;
    ASSERT_TRUE (IFCRT::Read (aReader, aModel, aFile.Path(), false));
    const IFCRT::Tree aTree (aModel, true);
    const auto        aNodes = aTree.At ({ "P", "Site", "S \xD0\xA3", "Block" });
    ASSERT_EQ (aNodes.size(), 1u);
    size_t aSolids = 0;
    for (const TopoDS_Shape& aShape : aNodes.front()->Shapes) {
        EXPECT_TRUE (BRepCheck_Analyzer (aShape).IsValid());
        for (TopExp_Explorer aSolid (aShape, TopAbs_SOLID); aSolid.More(); aSolid.Next()) {
            EXPECT_TRUE (BRep_Tool::IsClosed (TopoDS_Iterator (aSolid.Current()).Value()));
            ++aSolids;
        }
    }
    EXPECT_EQ (aSolids, 1u) << IFCRT::Describe (aNodes.front()->Shapes);
    EXPECT_NEAR (IFCRT::VolumeOf (aNodes.front()->Shapes), 100. * 200. * 50., 1e-3);
}

// The shared Roof-01's roof slab roof_01_f, a faceted B-rep whose shell
// is open at such a corner: one solid of the volume web-ifc's mesh of it
// holds (13.195 m3), where it was read as a shell.
TEST (IFC_Reader, SharedSlabOpenAtACornerIsASolid)
{
    const std::string aPath = VeltoTest::DataPath ("ifc/Roof-01_BCAD.ifc");
    VELTO_REQUIRE_DATA (aPath);
    velto::IFC_Reader      aReader;
    velto::ModelData_Model aModel;
    ASSERT_TRUE (IFCRT::Read (aReader, aModel, aPath, false));
    const IFCRT::Oracle anOracle = IFCRT::RunOracle (aPath);
    ASSERT_TRUE (anOracle.Failure.empty()) << anOracle.Failure;
    const auto aMesh = std::find_if (anOracle.Meshes.begin(), anOracle.Meshes.end(),
                                     [] (const IFCRT::OracleMesh& theMesh) { return theMesh.Name == "roof_01_f"; });
    ASSERT_NE (aMesh, anOracle.Meshes.end());
    const IFCRT::Tree aTree (aModel, true);
    std::vector<TopoDS_Shape> aShapes;
    for (const IFCRT::Node& aNode : aTree.Nodes) {
        if (aNode.Path.back() == "roof_01_f") {
            aShapes.insert (aShapes.end(), aNode.Shapes.begin(), aNode.Shapes.end());
        }
    }
    ASSERT_EQ (aShapes.size(), 1u);
    EXPECT_EQ (TopExp_Explorer (aShapes.front(), TopAbs_SOLID).More(), true) << IFCRT::Describe (aShapes);
    EXPECT_NEAR (IFCRT::VolumeOf (aShapes) * 1e-9, aMesh->Volume, 1e-6 * aMesh->Volume);
}

// A faceted B-rep whose closed shell holds one face twice: the face itself
// and a fan of triangles over the same region, each edge of the face then
// used three times, as Revit writes walls. The copy is dropped, the solid
// faces outwards and the fixture's opening takes its material, whichever
// way the fan turns and whichever face it doubles.
TEST (IFC_Reader, FacetedBrepWithADoubledFace)
{
    struct Case
    {
        const char* Name;
        int         Face;      //!< of the box's six, as BoxFaces lists them
        bool        IsReverse; //!< the fan turns against the face
        bool        IsInside;  //!< every loop of the box turned inwards
    };
    const Case aCases[] = {
        { "top, the fan along", 1, false, false },
        { "top, the fan against", 1, true, false },
        { "side, the fan along", 2, false, false },
        { "top, all turned inwards", 1, false, true },
    };
    const double aVolume = 100. * 200. * 50. - 20. * 20. * 50.;
    for (const Case& aCase : aCases) {
        int              aNext = 1000;
        std::vector<int> aFaces;
        std::string      aRecords = IFCRT::BoxFaces (aNext, gp_XYZ (-50., -100., 0.), gp_XYZ (50., 100., 50.), aFaces);
        // The doubled face's loop and its corners, as BoxFaces numbers them:
        // the points from 1000, a loop every three records from 1008.
        const int aLoops[6][4] = { { 0, 2, 3, 1 }, { 4, 5, 7, 6 }, { 0, 1, 5, 4 }, { 2, 6, 7, 3 }, { 0, 4, 6, 2 }, { 1, 3, 7, 5 } };
        const int* aLoop = aLoops[aCase.Face];
        std::ostringstream aFan;
        for (int k = 1; k + 1 < 4; ++k) {
            int aTriangle[3] = { aLoop[0], aLoop[k], aLoop[k + 1] };
            if (aCase.IsReverse) {
                std::swap (aTriangle[1], aTriangle[2]);
            }
            aFan << "#" << aNext << "=IFCPOLYLOOP((#" << 1000 + aTriangle[0] << ",#" << 1000 + aTriangle[1] << ",#" << 1000 + aTriangle[2]
                 << "));\n#" << aNext + 1 << "=IFCFACEOUTERBOUND(#" << aNext << ",.T.);\n#" << aNext + 2 << "=IFCFACE((#" << aNext + 1
                 << "));\n";
            aFaces.push_back (aNext + 2);
            aNext += 3;
        }
        aRecords += aFan.str();
        if (aCase.IsInside) {
            // Every bound of the shell reversed: the solid bounds a negative volume.
            for (size_t aPos = 0; (aPos = aRecords.find (",.T.)", aPos)) != std::string::npos; ++aPos) {
                aRecords.replace (aPos, 5, ",.F.)");
            }
        }
        aRecords += "#900=IFCCLOSEDSHELL((";
        for (size_t i = 0; i < aFaces.size(); ++i) {
            aRecords += (i ? ",#" : "#") + std::to_string (aFaces[i]);
        }
        aRecords += "));\n#901=IFCFACETEDBREP(#900);\n";
        const IFCRT::TempFile  aFile (IFCRT::WithWallItems (aRecords, "#901", "Brep"));
        for (const bool isConcurrent : { false, true }) {
            velto::IFC_Reader      aReader;
            velto::ModelData_Model aModel;
            VeltoTest::LogCapture  aLog;
            ASSERT_TRUE (IFCRT::Read (aReader, aModel, aFile.Path(), false, isConcurrent)) << aCase.Name;
            const IFCRT::Tree aTree (aModel, true);
            const auto        aNodes = aTree.At ({ "P", "Site", "S \xD0\xA3", "W'1" });
            ASSERT_EQ (aNodes.size(), 1u) << aCase.Name;
            ASSERT_EQ (aNodes.front()->Shapes.size(), 1u) << aCase.Name;
            const TopoDS_Shape& aShape = aNodes.front()->Shapes.front();
            EXPECT_TRUE (BRepCheck_Analyzer (aShape).IsValid()) << aCase.Name;
            size_t aSolids = 0;
            for (TopExp_Explorer aSolid (aShape, TopAbs_SOLID); aSolid.More(); aSolid.Next()) {
                ++aSolids;
                GProp_GProps aProps;
                BRepGProp::VolumeProperties (aSolid.Current(), aProps);
                // Signed: a solid turned inwards measures negative.
                EXPECT_NEAR (aProps.Mass(), aVolume, 1e-6) << aCase.Name << ": " << IFCRT::Describe (aNodes.front()->Shapes) << "\n" << aLog.All();
            }
            EXPECT_EQ (aSolids, 1u) << aCase.Name << ": " << IFCRT::Describe (aNodes.front()->Shapes);
        }
    }
}

// Items that more than one body converts, or that another item holds: a
// read converting every body at once lets each body's entities go after
// it, and must keep what another body still converts. Each body comes out
// as when every part is converted on its own access, which lets nothing go.
TEST (IFC_Reader, SharedItemsStayForEveryBody)
{
    struct Case
    {
        const char* Name;
        std::string Records;
        const char* Proxy; //!< the proxy's body, as the line it gives
    };
    const std::string aProxy = "#300=IFCBUILDINGELEMENTPROXY('m1',$,'X',$,$,#51,#301,$,$);\n"
                               "#301=IFCPRODUCTDEFINITIONSHAPE($,$,(#302));\n"
                               "#309=IFCRELCONTAINEDINSPATIALSTRUCTURE('m2',$,$,$,(#300),#50);\n";
    const std::string aMap = "#304=IFCREPRESENTATIONMAP(#21,#81);\n#305=IFCCARTESIANTRANSFORMATIONOPERATOR3D($,$,#22,$,$);\n";
    const Case aCases[] = {
        // The other product, which no opening voids, uncut.
        { "one shape of two products",
          "#300=IFCWALL('m1',$,'X',$,$,#51,#80,$);\n#309=IFCRELCONTAINEDINSPATIALSTRUCTURE('m2',$,$,$,(#300),#50);\n",
          "X: 1000000, 6 faces" },
        { "the wall's solid an operand of another",
          aProxy + "#302=IFCSHAPEREPRESENTATION(#20,'Body','CSG',(#303));\n#303=IFCBOOLEANRESULT(.DIFFERENCE.,#82,#112);\n",
          "X: 980000, 10 faces" },
        { "the wall's shape a map's",
          aProxy + aMap + "#302=IFCSHAPEREPRESENTATION(#20,'Body','MappedRepresentation',(#303));\n#303=IFCMAPPEDITEM(#304,#305);\n",
          "X: 1000000, 6 faces" },
        { "the wall's shape a map's placed beside a solid",
          aProxy + aMap + "#302=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#303,#306));\n#303=IFCMAPPEDITEM(#304,#305);\n"
                          "#306=IFCEXTRUDEDAREASOLID(#113,#307,#86,10.);\n#307=IFCAXIS2PLACEMENT3D(#308,$,$);\n"
                          "#308=IFCCARTESIANPOINT((0.,500.,0.));\n",
          "X: 1004000, 12 faces" },
        { "the wall's profile shared",
          aProxy + "#302=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#303));\n#303=IFCEXTRUDEDAREASOLID(#83,#21,#86,30.);\n",
          "X: 600000, 6 faces" },
        { "the wall's solid styled, its profile's points shared",
          aProxy + "#302=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#303));\n"
                   "#303=IFCEXTRUDEDAREASOLID(#113,#307,#86,30.);\n#307=IFCAXIS2PLACEMENT3D(#22,$,$);\n"
                   "#310=IFCSTYLEDITEM(#82,(#311),$);\n#311=IFCPRESENTATIONSTYLEASSIGNMENT((#312));\n"
                   "#312=IFCSURFACESTYLE($,.BOTH.,(#313));\n#313=IFCSURFACESTYLERENDERING(#314,$,$,$,$,$,$,$,.FLAT.);\n"
                   "#314=IFCCOLOURRGB($,1.,0.,0.);\n",
          "X: 12000, 6 faces" },
    };
    for (const Case& aCase : aCases) {
        const IFCRT::TempFile aFile (IFCRT::Fixture (aCase.Records));
        std::string           aBodies[3];
        for (int aWay = 0; aWay < 3; ++aWay) {
            velto::IFC_Reader      aReader;
            velto::ModelData_Model aModel;
            ASSERT_TRUE (IFCRT::Read (aReader, aModel, aFile.Path(), aWay == 0, aWay == 2)) << aCase.Name;
            aBodies[aWay] = IFCRT::Bodies (aModel);
        }
        EXPECT_NE (aBodies[0].find ("W'1: 980000, 10 faces"), std::string::npos) << aCase.Name << "\n" << aBodies[0];
        EXPECT_NE (aBodies[0].find (aCase.Proxy), std::string::npos) << aCase.Name << "\n" << aBodies[0];
        EXPECT_EQ (aBodies[1], aBodies[0]) << aCase.Name << ", one at a time";
        EXPECT_EQ (aBodies[2], aBodies[0]) << aCase.Name << ", concurrently";
    }
}

TEST (IFC_Reader, VirtualObjectsWhenAsked)
{
    const IFCRT::TempFile  aFile (IFCRT::Fixture());
    velto::IFC_Reader      aReader;
    EXPECT_TRUE (aReader.Parameters().IgnoreVirtualObjects());
    aReader.Parameters().IgnoreVirtualObjects() = false;
    velto::ModelData_Model aModel;
    ASSERT_TRUE (IFCRT::Read (aReader, aModel, aFile.Path(), true));
    const std::vector<std::string> aPaths = IFCRT::Paths (aModel);
    EXPECT_TRUE (IFCRT::Has (aPaths, "P / Site / S \xD0\xA3 / O"));
    EXPECT_TRUE (IFCRT::Has (aPaths, "P / Site / S \xD0\xA3 / Room"));
}

// What ReadFile and Transfer answer, in the orders a client may call them.
TEST (IFC_Reader, CallOrder)
{
    const IFCRT::TempFile aFile (IFCRT::Fixture());
    {
        velto::IFC_Reader      aReader;
        velto::ModelData_Model aModel;
        EXPECT_FALSE (aReader.Transfer (aModel));
        EXPECT_FALSE (aReader.ReadFile (velto::Base_UTF16String ("/nonexistent/model.ifc")));
        std::istringstream aStream (IFCRT::Fixture());
        EXPECT_FALSE (aReader.ReadFile (aStream));
        EXPECT_FALSE (aReader.Transfer (aModel));
    }
    {
        // A failed read keeps the file read before; two transfers add the
        // structure twice.
        velto::IFC_Reader      aReader;
        velto::ModelData_Model aModel;
        aReader.Parameters().DelayedConversion() = true;
        ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (aFile.Path().c_str())));
        EXPECT_FALSE (aReader.ReadFile (velto::Base_UTF16String ("/nonexistent/model.ifc")));
        EXPECT_TRUE (aReader.Transfer (aModel));
        EXPECT_TRUE (aReader.Transfer (aModel));
        const std::vector<std::string> aPaths = IFCRT::Paths (aModel);
        EXPECT_EQ (std::count (aPaths.begin(), aPaths.end(), "P / Site"), 2);
    }
    {
        // A transfer that converts every body lets the entities it
        // converted go: the next one has the whole bodies all the same.
        velto::IFC_Reader      aReader;
        velto::ModelData_Model aFirst, aSecond;
        ASSERT_TRUE (IFCRT::Read (aReader, aFirst, aFile.Path(), false));
        // Entities were let go: the reader lends out no entity model until
        // the next transfer reads the file again.
        EXPECT_EQ (IFCRT::Private (aReader).EntityModel(), nullptr);
        ASSERT_TRUE (aReader.Transfer (aSecond));
        EXPECT_EQ (IFCRT::Bodies (aSecond), IFCRT::Bodies (aFirst));
        EXPECT_NE (IFCRT::Bodies (aFirst).find ("W'1: 980000, 10 faces"), std::string::npos) << IFCRT::Bodies (aFirst);
    }
    {
        // The same through the entity model: the reader's own is read
        // again, once its file is read anew the one it let go no more. The
        // file's warnings are said by its first read alone.
        const IFCRT::TempFile  anOdd (IFCRT::Fixture ("#400=IFCFLOWMOVINGDEVICE('g20',$,'Pump',$,$,#71,$,$);\n"));
        velto::IFC_Reader      aReader;
        velto::ModelData_Model aFirst, aSecond, aThird;
        VeltoTest::LogCapture  aLog;
        aReader.Parameters().DelayedConversion() = false;
        ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (anOdd.Path().c_str())));
        const std::shared_ptr<velto::internal::IFCBase_Model> anEntities = IFCRT::Private (aReader).EntityModel();
        ASSERT_TRUE (IFCRT::Private (aReader).Transfer (anEntities, aFirst));
        EXPECT_EQ (IFCRT::Private (aReader).EntityModel(), nullptr);
        size_t aForgotten = 0;
        for (const velto::internal::P21Base_Model::Entry& anEntry : *anEntities) {
            aForgotten += anEntry.Entity ? 0 : 1;
        }
        EXPECT_GT (aForgotten, 0u);
        EXPECT_EQ (aForgotten, anEntities->NbForgotten());
        ASSERT_TRUE (IFCRT::Private (aReader).Transfer (anEntities, aSecond));
        EXPECT_EQ (IFCRT::Bodies (aSecond), IFCRT::Bodies (aFirst));
        EXPECT_NE (IFCRT::Bodies (aFirst).find ("W'1: 980000, 10 faces"), std::string::npos) << IFCRT::Bodies (aFirst);
        EXPECT_EQ (aLog.Count ("IFCFLOWMOVINGDEVICE (1)"), 1u) << aLog.All();
        ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (anOdd.Path().c_str())));
        VeltoTest::LogCapture anErrors (velto::Base_Logger::ERROR);
        EXPECT_FALSE (IFCRT::Private (aReader).Transfer (anEntities, aThird));
        EXPECT_EQ (anErrors.Count ("converted already and its geometry let go"), 1u) << anErrors.All();
        EXPECT_TRUE (IFCRT::Paths (aThird).empty());
    }
    {
        // The file is read again only as ReadFile saw it: gone, grown, or
        // the same size with another time of change, the transfer fails
        // and says why, through either overload.
        struct Case
        {
            const char*                              Name;
            std::function<void (const std::string&)> Change;
        };
        const Case aCases[] = {
            { "removed", [] (const std::string& thePath) { std::remove (thePath.c_str()); } },
            { "grown", [] (const std::string& thePath) { std::ofstream (thePath, std::ios::app) << "\n"; } },
            { "touched", [] (const std::string& thePath) {
                  const auto aTime = std::filesystem::last_write_time (thePath);
                  std::filesystem::last_write_time (thePath, aTime + std::chrono::seconds (2));
              } },
        };
        for (const Case& aCase : aCases) {
            for (bool isReaders : { true, false }) {
                const IFCRT::TempFile  aChanged (IFCRT::Fixture());
                velto::IFC_Reader      aReader;
                velto::ModelData_Model aFirst, aSecond;
                aReader.Parameters().DelayedConversion() = false;
                ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (aChanged.Path().c_str()))) << aCase.Name;
                const std::shared_ptr<velto::internal::IFCBase_Model> anEntities = IFCRT::Private (aReader).EntityModel();
                ASSERT_TRUE (aReader.Transfer (aFirst)) << aCase.Name;
                ASSERT_FALSE (IFCRT::Private (aReader).EntityModel()) << aCase.Name;
                aCase.Change (aChanged.Path());
                VeltoTest::LogCapture anErrors (velto::Base_Logger::ERROR);
                EXPECT_FALSE (isReaders ? aReader.Transfer (aSecond) : IFCRT::Private (aReader).Transfer (anEntities, aSecond)) << aCase.Name;
                EXPECT_EQ (anErrors.Count ("is removed or changed since it was read"), 1u) << aCase.Name << "\n" << anErrors.All();
                EXPECT_TRUE (IFCRT::Paths (aSecond).empty()) << aCase.Name;
            }
        }
    }
}

// A body of thousands of entities, boxes of a wall, let go on one thread or
// on several: the entity model forgets each entity it let go, and the next
// transfer, which reads the file again, has the same bodies.
TEST (IFC_Reader, ConvertedEntitiesOfALargeBodyLetGo)
{
    int         aNext = 1000;
    std::string aRecords;
    std::string anItems;
    for (int i = 0; i < 200; ++i) {
        std::vector<int> aFaces;
        aRecords += IFCRT::BoxFaces (aNext, gp_XYZ (3. * i, 0., 0.), gp_XYZ (3. * i + 1., 1., 1.), aFaces);
        aRecords += "#" + std::to_string (aNext) + "=IFCCLOSEDSHELL((";
        for (size_t f = 0; f < aFaces.size(); ++f) {
            aRecords += (f ? ",#" : "#") + std::to_string (aFaces[f]);
        }
        aRecords += "));\n#" + std::to_string (aNext + 1) + "=IFCFACETEDBREP(#" + std::to_string (aNext) + ");\n";
        anItems += (i ? ",#" : "#") + std::to_string (aNext + 1);
        aNext += 2;
    }
    const IFCRT::TempFile aFile (IFCRT::WithWallItems (aRecords, anItems, "Brep"));
    std::string           aBodies[2];
    for (const bool isConcurrent : { false, true }) {
        velto::IFC_Reader      aReader;
        velto::ModelData_Model aFirst, aSecond;
        aReader.Parameters().DelayedConversion() = false;
        aReader.Parameters().Impl()->myConcurrency = isConcurrent;
        ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (aFile.Path().c_str())));
        const std::shared_ptr<velto::internal::IFCBase_Model> anEntities = IFCRT::Private (aReader).EntityModel();
        ASSERT_TRUE (IFCRT::Private (aReader).Transfer (anEntities, aFirst));
        size_t aForgotten = 0;
        for (const velto::internal::P21Base_Model::Entry& anEntry : *anEntities) {
            aForgotten += anEntry.Entity ? 0 : 1;
        }
        // Each box's 8 corners and 6 faces of 3 entities each, its shell.
        EXPECT_GE (aForgotten, 200u * 27u) << isConcurrent;
        EXPECT_EQ (aForgotten, anEntities->NbForgotten()) << isConcurrent;
        ASSERT_TRUE (aReader.Transfer (aSecond));
        aBodies[isConcurrent] = IFCRT::Bodies (aSecond);
        EXPECT_EQ (aBodies[isConcurrent], IFCRT::Bodies (aFirst)) << isConcurrent;
    }
    EXPECT_EQ (aBodies[1], aBodies[0]);
    // The fixture's opening takes four of the boxes whole.
    EXPECT_NE (aBodies[0].find ("W'1: 196, 1176 faces"), std::string::npos) << aBodies[0];
}

// Files the walk cannot follow as they are.
TEST (IFC_Reader, OddStructures)
{
    struct Case
    {
        const char* Name;
        std::string Text;
        size_t      Roots;
        std::string Warning;
    };
    const Case aCases[] = {
        { "no project aggregation", IFCRT::Fixture (std::string(), false), 1,
          "The file has no aggregation of an IfcProject: 1 product with a representation is read under the project" },
        // The storey aggregates the site that aggregates it.
        { "cyclic aggregation", IFCRT::Fixture ("#61=IFCRELAGGREGATES('g10',$,$,$,#50,(#30));\n"), 1, "is a member of itself" },
        { "other schema", [] {
              std::string aText = IFCRT::Fixture ("#400=IFCNEWTHING('x;#1=IFCFOO()',$);\n#401=IFCNEWTHING($);\n");
              aText.replace (aText.find ("IFC2X3"), 6, "IFC4");
              return aText;
          }(), 1, "FILE_SCHEMA names IFC4: the file is read as IFC2X3; records of types without an IFC2X3 reader are left out: IFCNEWTHING (2)" },
        // Damage that would pass silently: each is said once.
        { "types the schema lacks", IFCRT::Fixture ("#400=IFCFLOWMOVINGDEVICE('g20',$,'Pump',$,$,#71,$,$);\n"
                                                    "#401=IFCTRANSPORTELEMENT('g21',$,'Lift',$,$,#71,$,$,$,$,$);\n"
                                                    "#402=IFCTRANSPORTELEMENT('g22',$,'Lift',$,$,#71,$,$,$,$,$);\n"
                                                    "#403=IFCRELCONTAINEDINSPATIALSTRUCTURE('g23',$,$,$,(#400,#401,#402),#50);\n"),
          1, "Records of types without an IFC2X3 reader are left out: IFCFLOWMOVINGDEVICE (1), IFCTRANSPORTELEMENT (2)" },
        { "placement not finite", [] {
              std::string aText = IFCRT::Fixture();
              aText.replace (aText.find ("#73=IFCCARTESIANPOINT((10.,"), 27, "#73=IFCCARTESIANPOINT((1.E999,");
              return aText;
          }(), 1, "The placement #71 holds a number that is not finite in #72: it is read as the origin" },
        { "dangling reference", [] {
              std::string aText = IFCRT::Fixture();
              aText.replace (aText.find ("(#70,#100,#140)"), 15, "(#70,#100,#140,#990,#991)");
              return aText;
          }(), 1, "The file refers to 2 record numbers that it does not hold (#990, #991): what refers to them is read without them" },
    };
    for (const Case& aCase : aCases) {
        const IFCRT::TempFile  aFile (aCase.Text);
        velto::IFC_Reader      aReader;
        velto::ModelData_Model aModel;
        VeltoTest::LogCapture  aLog;
        ASSERT_TRUE (IFCRT::Read (aReader, aModel, aFile.Path(), true)) << aCase.Name;
        size_t aRoots = 0;
        for (velto::ModelData_Model::ElementIterator anIt (aModel); anIt.HasNext(); anIt.Next()) {
            ++aRoots;
        }
        EXPECT_EQ (aRoots, aCase.Roots) << aCase.Name;
        EXPECT_EQ (aLog.Count (aCase.Warning), 1u) << aCase.Name << "\n" << aLog.All();
        size_t aLayers = 0;
        for (velto::ModelData_Model::LayerIterator anIt (aModel); anIt.HasNext(); anIt.Next()) {
            ++aLayers;
        }
        EXPECT_EQ (aLayers, 1u) << aCase.Name;
    }
}

// One half space clips two solids far apart, joined into one body: each
// is cut by a half space sized to it, the second one as much as the first.
TEST (IFC_Reader, SharedHalfSpaceClipsEachBody)
{
    const std::string aText = IFCRT::WithWallItems ("#200=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#82,#210);\n"
                                                    "#201=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#202,#210);\n"
                                                    "#202=IFCEXTRUDEDAREASOLID(#83,#203,#86,50.);\n"
                                                    "#203=IFCAXIS2PLACEMENT3D(#204,$,$);\n"
                                                    "#204=IFCCARTESIANPOINT((5000.,0.,0.));\n"
                                                    "#210=IFCHALFSPACESOLID(#211,.F.);\n"
                                                    "#211=IFCPLANE(#212);\n"
                                                    "#212=IFCAXIS2PLACEMENT3D(#213,$,$);\n"
                                                    "#213=IFCCARTESIANPOINT((0.,0.,30.));\n"
                                                    "#214=IFCBOOLEANRESULT(.UNION.,#200,#201);\n",
                                                    "#214", "CSG");
    const IFCRT::TempFile  aFile (aText);
    velto::IFC_Reader      aReader;
    velto::ModelData_Model aModel;
    ASSERT_TRUE (IFCRT::Read (aReader, aModel, aFile.Path(), false));
    const IFCRT::Tree aTree (aModel, true);
    const auto        aNodes = aTree.At ({ "P", "Site", "S \xD0\xA3", "W'1" });
    ASSERT_EQ (aNodes.size(), 1u);
    std::vector<double> aVolumes;
    for (const TopoDS_Shape& aShape : aNodes.front()->Shapes) {
        for (TopExp_Explorer anIt (aShape, TopAbs_SOLID); anIt.More(); anIt.Next()) {
            aVolumes.push_back (IFCRT::VolumeOf ({ anIt.Current() }));
        }
    }
    std::sort (aVolumes.begin(), aVolumes.end());
    // Both keep the 30 below the plane; the opening cuts the first only.
    ASSERT_EQ (aVolumes.size(), 2u);
    EXPECT_NEAR (aVolumes[0], 100. * 200. * 30. - 20. * 20. * 30., 1e-6);
    EXPECT_NEAR (aVolumes[1], 100. * 200. * 30., 1e-6);
}

// Cut and flipped files read to false or to a smaller model, never a crash.
TEST (IFC_Reader, DamagedFiles)
{
    const std::string aText = IFCRT::Fixture();
    for (size_t i = 1; i <= 20; ++i) {
        for (int aKind = 0; aKind < 2; ++aKind) {
            std::string aDamaged = aText;
            const size_t anOffset = aText.size() * i / 21;
            if (aKind == 0) {
                aDamaged.resize (anOffset);
            } else {
                aDamaged[anOffset] = static_cast<char> (aDamaged[anOffset] ^ 0x5A);
            }
            const IFCRT::TempFile  aFile (aDamaged);
            velto::IFC_Reader      aReader;
            velto::ModelData_Model aModel;
            if (IFCRT::Read (aReader, aModel, aFile.Path(), false, i % 2 == 0)) {
                const IFCRT::Tree aTree (aModel, true);
                EXPECT_LE (aTree.Nodes.size(), 3u) << i << " " << aKind;
            }
        }
    }
}

// A part of two bodies takes the parallel path: the same model as the
// serial one, the opening cut from both bodies.
TEST (IFC_Reader, ConcurrencyGivesTheSameModel)
{
    const std::string aText = IFCRT::WithWallItems ("#150=IFCEXTRUDEDAREASOLID(#83,#151,#86,50.);\n"
                                                    "#151=IFCAXIS2PLACEMENT3D(#152,$,$);\n"
                                                    "#152=IFCCARTESIANPOINT((0.,0.,40.));\n",
                                                    "#82,#150");
    const IFCRT::TempFile aFile (aText);
    std::string aTexts[2];
    for (int aConcurrent = 0; aConcurrent < 2; ++aConcurrent) {
        velto::IFC_Reader      aReader;
        velto::ModelData_Model aModel;
        ASSERT_TRUE (IFCRT::Read (aReader, aModel, aFile.Path(), false, aConcurrent == 1));
        aTexts[aConcurrent] = STEPTest::ModelText::Of (aModel);
        const IFCRT::Tree aTree (aModel, true);
        const auto        aNodes = aTree.At ({ "P", "Site", "S \xD0\xA3", "W'1" });
        ASSERT_EQ (aNodes.size(), 1u);
        // The opening reaches 10 into the second body, raised by 40.
        EXPECT_NEAR (IFCRT::VolumeOf (aNodes.front()->Shapes), 2. * 100. * 200. * 50. - 20. * 20. * (50. + 10.), 1e-6);
    }
    EXPECT_EQ (aTexts[0], aTexts[1]);
}

namespace IFC_ReaderTestLocal {

//! The wall of theText read on one thread, then on several, to the same
//! model and the same log (its lines without the time and thread each
//! begins with); theCheck is given the wall's volume and the log of each.
void ReadWallOnAThreadOrSeveral (const std::string& theText, const std::function<void (double, const std::string&)>& theCheck)
{
    const auto aMessages = [] (const std::string& theLog) {
        std::istringstream aLines (theLog);
        std::string        aLine, aText;
        while (std::getline (aLines, aLine)) {
            aText += aLine.substr (aLine.find ("] ") + 2) + "\n";
        }
        return aText;
    };
    const TempFile aFile (theText);
    std::string    aTexts[2], aLogs[2];
    for (int aConcurrent = 0; aConcurrent < 2; ++aConcurrent) {
        velto::IFC_Reader      aReader;
        velto::ModelData_Model aModel;
        VeltoTest::LogCapture  aLog;
        ASSERT_TRUE (Read (aReader, aModel, aFile.Path(), false, aConcurrent == 1));
        aTexts[aConcurrent] = STEPTest::ModelText::Of (aModel);
        aLogs[aConcurrent]  = aMessages (aLog.All());
        const Tree aTree (aModel, true);
        const auto aNodes = aTree.At ({ "P", "Site", "S \xD0\xA3", "W'1" });
        ASSERT_EQ (aNodes.size(), 1u);
        theCheck (VolumeOf (aNodes.front()->Shapes), aLogs[aConcurrent]);
    }
    EXPECT_EQ (aTexts[0], aTexts[1]);
    EXPECT_EQ (aLogs[0], aLogs[1]);
}

} // namespace IFC_ReaderTestLocal

// One body of several openings, their conversions side by side: the same
// model and the same log as one after another, each opening cut, and the
// ones the reader cannot build told in their order.
TEST (IFC_Reader, OpeningsOfOneBodyGiveTheSameModelOnAThreadOrSeveral)
{
    std::string anExtra;
    const char* const aPlaced[][3] = { { "2", "0.,60.", "#112" }, { "3", "0.,-60.", "#612" }, { "4", "30.,0.", "#112" }, { "5", "-30.,0.", "#612" } };
    for (const auto& anOpening : aPlaced) {
        const std::string n = anOpening[0];
        anExtra += "#" + n + "00=IFCOPENINGELEMENT('o" + n + "',$,'O" + n + "',$,$,#" + n + "01,#" + n + "10,$);\n#" + n
                 + "01=IFCLOCALPLACEMENT(#71,#" + n + "02);\n#" + n + "02=IFCAXIS2PLACEMENT3D(#" + n + "03,$,$);\n#" + n
                 + "03=IFCCARTESIANPOINT((" + anOpening[1] + ",0.));\n#" + n + "10=IFCPRODUCTDEFINITIONSHAPE($,$,(#" + n + "11));\n#" + n
                 + "11=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(" + anOpening[2] + "));\n#" + n + "20=IFCRELVOIDSELEMENT('v" + n
                 + "',$,$,$,#70,#" + n + "00);\n";
    }
    // Outside the reader's schema: the openings #300 and #500 are not built.
    anExtra += "#612=IFCEXTRUDEDAREASOLID(#613,#21,#86,50.);\n#613=IFCROUNDEDRECTANGLEPROFILEDEF(.AREA.,$,#84,10.,10.,2.);\n";
    IFCRT::ReadWallOnAThreadOrSeveral (IFCRT::Fixture (anExtra), [] (double theVolume, const std::string& theLog) {
        EXPECT_NEAR (theVolume, 100. * 200. * 50. - 3. * 20. * 20. * 50., 1e-6) << theLog;
        const size_t aFirst = theLog.find ("The opening #300 of the element #70 could not be converted");
        const size_t aSecond = theLog.find ("The opening #500 of the element #70 could not be converted");
        EXPECT_TRUE (aFirst != std::string::npos && aSecond != std::string::npos && aFirst < aSecond) << theLog;
    });
}

// Openings that place one map's faceted box (triangles, merged into its
// sides once for all of them): where each lies, turned by its mapping or
// mirrored; one of a map placed once; two of an open shell, each told. The
// same model and log on a thread or several.
TEST (IFC_Reader, OpeningsPlacingOneMapAreCutWhereEachLies)
{
    int         aNext = 2000;
    std::string anExtra;
    // A box of triangles, outward, missing its top when theIsOpen.
    const auto aMap = [&] (const gp_XYZ& theMin, const gp_XYZ& theMax, bool theIsOpen) {
        std::ostringstream aText;
        aText.precision (17);
        const int aFirst = aNext;
        for (int i = 0; i < 8; ++i) {
            aText << "#" << aNext++ << "=IFCCARTESIANPOINT((" << ((i & 1) ? theMax : theMin).X() << "," << ((i & 2) ? theMax : theMin).Y()
                  << "," << ((i & 4) ? theMax : theMin).Z() << "));\n";
        }
        const int   aLoops[6][4] = { { 0, 2, 3, 1 }, { 4, 5, 7, 6 }, { 0, 1, 5, 4 }, { 2, 6, 7, 3 }, { 0, 4, 6, 2 }, { 1, 3, 7, 5 } };
        std::string aFaces;
        for (int aSide = theIsOpen ? 1 : 0; aSide < 6; ++aSide) {
            for (const int aHalf : { 1, 2 }) {
                aText << "#" << aNext << "=IFCPOLYLOOP((#" << aFirst + aLoops[aSide][0] << ",#" << aFirst + aLoops[aSide][aHalf] << ",#"
                      << aFirst + aLoops[aSide][aHalf + 1] << "));\n#" << aNext + 1 << "=IFCFACEOUTERBOUND(#" << aNext << ",.T.);\n#"
                      << aNext + 2 << "=IFCFACE((#" << aNext + 1 << "));\n";
                aFaces += (aFaces.empty() ? "#" : ",#") + std::to_string (aNext + 2);
                aNext += 3;
            }
        }
        aText << "#" << aNext << "=IFCCLOSEDSHELL((" << aFaces << "));\n#" << aNext + 1 << "=IFCFACETEDBREP(#" << aNext << ");\n#"
              << aNext + 2 << "=IFCSHAPEREPRESENTATION(#20,'Body','Brep',(#" << aNext + 1 << "));\n#" << aNext + 3
              << "=IFCREPRESENTATIONMAP(#21,#" << aNext + 2 << ");\n";
        anExtra += aText.str();
        aNext += 4;
        return aNext - 1;
    };
    std::vector<int> anOpenings;
    // theAxes: the mapping's first, second and third axes, "$,$," and "$"
    // for none.
    const auto anOpening = [&] (int theMap, const char* theAt, const char* theAxes, const char* theThird) {
        const std::string n = std::to_string (aNext);
        anExtra += "#" + n + "0=IFCOPENINGELEMENT('o" + n + "',$,'O" + n + "',$,$,#" + n + "1,#" + n + "4,$);\n#" + n
                 + "1=IFCLOCALPLACEMENT(#71,#" + n + "2);\n#" + n + "2=IFCAXIS2PLACEMENT3D(#" + n + "3,$,$);\n#" + n
                 + "3=IFCCARTESIANPOINT((" + theAt + ",0.));\n#" + n + "4=IFCPRODUCTDEFINITIONSHAPE($,$,(#" + n + "5));\n#" + n
                 + "5=IFCSHAPEREPRESENTATION(#20,'Body','MappedRepresentation',(#" + n + "6));\n#" + n + "6=IFCMAPPEDITEM(#"
                 + std::to_string (theMap) + ",#" + n + "7);\n#" + n + "7=IFCCARTESIANTRANSFORMATIONOPERATOR3D(" + theAxes + "#22,$,"
                 + theThird + ");\n#" + n + "8=IFCRELVOIDSELEMENT('v" + n + "',$,$,$,#70,#" + n + "0);\n";
        anOpenings.push_back (aNext * 10);
        aNext += 1;
    };
    const int aBox = aMap (gp_XYZ (-5., -10., -10.), gp_XYZ (5., 10., 60.), false);
    const int aSquare = aMap (gp_XYZ (-5., -5., -10.), gp_XYZ (5., 5., 60.), false);
    const int anOpen = aMap (gp_XYZ (-5., -5., -10.), gp_XYZ (5., 5., 60.), true);
    anExtra += "#1990=IFCDIRECTION((1.,0.,0.));\n#1991=IFCDIRECTION((0.,1.,0.));\n#1992=IFCDIRECTION((-1.,0.,0.));\n"
               "#1993=IFCDIRECTION((0.,-1.,0.));\n";
    anOpening (aBox, "0.,60.", "$,$,", "$");
    anOpening (aBox, "0.,-60.", "$,$,", "$");
    // Turned a quarter about the vertical, half out of the wall's end:
    // unturned, all of it would lie in the wall.
    anOpening (aBox, "-45.,0.", "#1991,#1992,", "#86");
    anOpening (aBox, "30.,0.", "#1990,#1993,", "#86");
    anOpening (aSquare, "0.,30.", "$,$,", "$");
    anOpening (anOpen, "20.,80.", "$,$,", "$");
    anOpening (anOpen, "-20.,80.", "$,$,", "$");
    // The fixture's own opening, 20 by 20, then 10 by 20 twice, 15 by 10
    // of the turned one, 10 by 20 mirrored, 10 by 10, all through 50.
    const double aCut = (20. * 20. + 2. * 10. * 20. + 15. * 10. + 10. * 20. + 10. * 10.) * 50.;
    IFCRT::ReadWallOnAThreadOrSeveral (IFCRT::Fixture (anExtra), [&] (double theVolume, const std::string& theLog) {
        EXPECT_NEAR (theVolume, 100. * 200. * 50. - aCut, 1e-6) << theLog;
        const size_t aFirst = theLog.find ("The opening #" + std::to_string (anOpenings[5]) + " of the element #70 bounds no volume");
        const size_t aSecond = theLog.find ("The opening #" + std::to_string (anOpenings[6]) + " of the element #70 bounds no volume");
        EXPECT_TRUE (aFirst != std::string::npos && aSecond != std::string::npos && aFirst < aSecond) << theLog;
    });
}

namespace IFC_ReaderTestLocal {

//! Every entry of a table as "name=value", values in the classic form.
struct TableText : velto::ModelData_PropertyTable::VoidVisitor
{
    std::map<std::string, std::string> Entries;

    using velto::ModelData_PropertyTable::VoidVisitor::operator();
    void operator() (const velto::Base_UTF16String& theName, int theValue) override { Entries[Utf8 (theName)] = "i" + std::to_string (theValue); }
    void operator() (const velto::Base_UTF16String& theName, double theValue) override
    {
        std::ostringstream aText;
        aText.precision (17);
        aText << "d" << theValue;
        Entries[Utf8 (theName)] = aText.str();
    }
    void operator() (const velto::Base_UTF16String& theName, const velto::Base_UTF16String& theValue) override
    {
        Entries[Utf8 (theName)] = "s" + Utf8 (theValue);
    }
};

} // namespace IFC_ReaderTestLocal

// Property sets and quantities of the wall reach its part as typed entries.
TEST (IFC_Reader, Properties)
{
    const IFCRT::TempFile aFile (IFCRT::Fixture (
        "#200=IFCPROPERTYSET('p1',$,'Pset_WallCommon',$,(#201,#202,#203,#204,#205,#207));\n"
        "#201=IFCPROPERTYSINGLEVALUE('IsExternal',$,IFCBOOLEAN(.T.),$);\n"
        "#202=IFCPROPERTYSINGLEVALUE('Width',$,IFCLENGTHMEASURE(2500.),$);\n"
        "#203=IFCPROPERTYSINGLEVALUE('Status',$,IFCLOGICAL(.U.),$);\n"
        "#204=IFCPROPERTYLISTVALUE('List',$,(IFCREAL(0.1),IFCLABEL('A''s \\X2\\0423\\X0\\')),$);\n"
        "#205=IFCPROPERTYSINGLEVALUE('Empty',$,$,$);\n"
        "#207=IFCPROPERTYSINGLEVALUE('Area',$,IFCAREAMEASURE(3.),#208);\n"
        "#208=IFCSIUNIT(*,.AREAUNIT.,$,.SQUARE_METRE.);\n"
        "#206=IFCRELDEFINESBYPROPERTIES('r1',$,$,$,(#70),#200);\n"
        "#210=IFCELEMENTQUANTITY('q1',$,'Qto_WallBaseQuantities',$,$,(#211));\n"
        "#211=IFCQUANTITYLENGTH('Length',$,$,5000.);\n"
        "#212=IFCRELDEFINESBYPROPERTIES('r2',$,$,$,(#70),#210);\n"));
    velto::IFC_Reader      aReader;
    velto::ModelData_Model aModel;
    ASSERT_TRUE (IFCRT::Read (aReader, aModel, aFile.Path(), true));
    IFCRT::TableText aTable;
    size_t           aTables = 0;
    IFCRT::ForEachElement (aModel, [&] (const velto::ModelData_SceneGraphElement& theElement) {
        const velto::ModelData_PropertyTable aProperties = theElement.Properties();
        if (!aProperties.IsNull()) {
            aProperties.Accept (aTable);
            ++aTables;
        }
    });
    EXPECT_EQ (aTables, 1u);
    const std::map<std::string, std::string> anExpected = {
        { "Pset_WallCommon.IsExternal", "i1" },
        { "Pset_WallCommon.Width", "d2500" },
        { "Pset_WallCommon.Status", "sUnknown" },
        { "Pset_WallCommon.List", "s( 0.10000000000000001, A's \xD0\xA3 )" },
        { "Pset_WallCommon.Area", "d3000000" },
        { "Qto_WallBaseQuantities.Length", "d5000" },
    };
    EXPECT_EQ (aTable.Entries, anExpected);
}

// The project's units: the later of two length units wins; without units
// the file is read in millimetres.
TEST (IFC_Reader, Units)
{
    struct Case
    {
        const char* Name;
        std::string Text;
        gp_XYZ      Wall;
    };
    std::string aTwo = IFCRT::Fixture ("#12=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);\n");
    aTwo.replace (aTwo.find ("IFCUNITASSIGNMENT((#11))"), 24, "IFCUNITASSIGNMENT((#11,#12))");
    std::string aNone = IFCRT::Fixture();
    aNone.replace (aNone.find ("(#20),#10)"), 10, "(#20),$)");
    const Case aCases[] = {
        { "two length units", aTwo, gp_XYZ (10000., 0., 100000.) },
        { "no units", aNone, gp_XYZ (10., 0., 100.) },
    };
    for (const Case& aCase : aCases) {
        const IFCRT::TempFile  aFile (aCase.Text);
        velto::IFC_Reader      aReader;
        velto::ModelData_Model aModel;
        ASSERT_TRUE (IFCRT::Read (aReader, aModel, aFile.Path(), true)) << aCase.Name;
        const IFCRT::Tree aTree (aModel, false);
        const auto        aNodes = aTree.At ({ "P", "Site", "S \xD0\xA3", "W'1" });
        ASSERT_EQ (aNodes.size(), 1u) << aCase.Name;
        EXPECT_TRUE (aNodes.front()->Placement.TranslationPart().IsEqual (aCase.Wall, 1e-9)) << aCase.Name;
    }
}

// A stair's 'Boundary' set of 2D polylines, or a 'WalkingLine' curve,
// beside its body, in a metre file and a millimetre one: a view of the
// product, no part of its shape, which is its body alone, its box the
// wall's. The curves were once its shape's free edges, its box reaching
// metres off the body.
TEST (IFC_Reader, ViewsBesideTheBodyAreNoPartOfTheShape)
{
    struct Case
    {
        const char* Name;
        const char* Unit;
        double      Coef;
        const char* View;
    };
    const Case aCases[] = {
        { "boundary, metres", "$,.METRE.", 1000., "#600=IFCSHAPEREPRESENTATION(#20,'Boundary','GeometricSet',(#601));\n#601=IFCGEOMETRICSET((#602));\n" },
        { "boundary, millimetres", ".MILLI.,.METRE.", 1., "#600=IFCSHAPEREPRESENTATION(#20,'Boundary','GeometricSet',(#601));\n#601=IFCGEOMETRICSET((#602));\n" },
        { "walking line", ".MILLI.,.METRE.", 1., "#600=IFCSHAPEREPRESENTATION(#20,'WalkingLine','Curve2D',(#602));\n" },
    };
    for (const Case& aCase : aCases) {
        std::string aText = IFCRT::Fixture (std::string (aCase.View)
                                            + "#602=IFCPOLYLINE((#603,#604));\n"
                                              "#603=IFCCARTESIANPOINT((7418.6,-11825.));\n"
                                              "#604=IFCCARTESIANPOINT((7418.6,-12825.));\n");
        aText.replace (aText.find (".MILLI.,.METRE."), 15, aCase.Unit);
        aText.replace (aText.find ("IFCPRODUCTDEFINITIONSHAPE($,$,(#81))"), 36, "IFCPRODUCTDEFINITIONSHAPE($,$,(#81,#600))");
        const IFCRT::TempFile  aFile (aText);
        velto::IFC_Reader      aReader;
        velto::ModelData_Model aModel;
        VeltoTest::LogCapture  aLog;
        ASSERT_TRUE (IFCRT::Read (aReader, aModel, aFile.Path(), false)) << aCase.Name;
        const IFCRT::Tree aTree (aModel, true);
        const auto        aNodes = aTree.At ({ "P", "Site", "S \xD0\xA3", "W'1" });
        ASSERT_EQ (aNodes.size(), 1u) << aCase.Name;
        size_t aFree = 0;
        for (const TopoDS_Shape& aShape : aNodes.front()->Shapes) {
            for (TopExp_Explorer anEdge (aShape, TopAbs_EDGE, TopAbs_FACE); anEdge.More(); anEdge.Next()) {
                ++aFree;
            }
        }
        EXPECT_EQ (aFree, 0u) << aCase.Name;
        EXPECT_EQ (aLog.Lines().size(), 0u) << aCase.Name << "\n" << aLog.All();
        // The wall of 100 x 200 x 50 about (10, 0, 100), the opening cut from it.
        const double  c = aCase.Coef;
        const Bnd_Box aBox = IFCRT::BoxOf (aNodes.front()->Shapes);
        ASSERT_FALSE (aBox.IsVoid()) << aCase.Name;
        EXPECT_NEAR (aBox.CornerMin().X(), -40. * c, 1e-3 * c) << aCase.Name;
        EXPECT_NEAR (aBox.CornerMax().Y(), 100. * c, 1e-3 * c) << aCase.Name;
        EXPECT_NEAR (aBox.CornerMax().Z(), 150. * c, 1e-3 * c) << aCase.Name;
        EXPECT_NEAR (IFCRT::VolumeOf (aNodes.front()->Shapes), (100. * 200. * 50. - 20. * 20. * 50.) * c * c * c, 1e-6 * c * c * c) << aCase.Name;
    }
}

// A hole whose tool the reader cannot build (a rounded rectangle, outside
// its schema) leaves the beam whole with a warning naming the boolean
// result and its tool, where the beam itself was lost; a tool it can build
// still cuts.
TEST (IFC_Reader, BooleanWithAToolThatCannotBeBuilt)
{
    struct Case
    {
        const char* Name;
        const char* Tool;
        double      Volume;
        size_t      Warnings;
    };
    const double aWall = 100. * 200. * 50.;
    const Case   aCases[] = {
        { "unknown profile", "#703=IFCROUNDEDRECTANGLEPROFILEDEF(.AREA.,$,#84,20.,20.,2.);\n", aWall - 20. * 20. * 50., 1 },
        { "rectangle", "#703=IFCRECTANGLEPROFILEDEF(.AREA.,$,#84,20.,20.);\n", aWall - 2. * 20. * 20. * 50., 0 },
    };
    for (const Case& aCase : aCases) {
        const std::string aText = IFCRT::WithWallItems (std::string ("#700=IFCBOOLEANRESULT(.DIFFERENCE.,#82,#701);\n"
                                                                     "#701=IFCEXTRUDEDAREASOLID(#703,#702,#86,50.);\n"
                                                                     "#702=IFCAXIS2PLACEMENT3D(#704,$,$);\n"
                                                                     "#704=IFCCARTESIANPOINT((0.,50.,0.));\n")
                                                            + aCase.Tool,
                                                        "#700", "Clipping");
        const IFCRT::TempFile  aFile (aText);
        velto::IFC_Reader      aReader;
        velto::ModelData_Model aModel;
        VeltoTest::LogCapture  aLog;
        ASSERT_TRUE (IFCRT::Read (aReader, aModel, aFile.Path(), false)) << aCase.Name;
        const IFCRT::Tree aTree (aModel, true);
        const auto        aNodes = aTree.At ({ "P", "Site", "S \xD0\xA3", "W'1" });
        ASSERT_EQ (aNodes.size(), 1u) << aCase.Name;
        // The fixture's opening is cut either way.
        EXPECT_NEAR (IFCRT::VolumeOf (aNodes.front()->Shapes), aCase.Volume, 1e-6) << aCase.Name << "\n" << aLog.All();
        EXPECT_EQ (aLog.Count ("The second operand #701 of the boolean result #700 could not be converted: the first operand is kept"),
                   aCase.Warnings)
            << aCase.Name << "\n" << aLog.All();
        EXPECT_EQ (aLog.Count ("boolean operand"), 0u) << aCase.Name << "\n" << aLog.All();
    }
}

namespace IFC_ReaderTestLocal {

//! Reads theText: its wall W'1 has theVolume, and the log holds each text
//! of theCounts as often as it says (none, for a text it must not hold).
void ExpectWall (const std::string& theText, const char* theCase, double theVolume,
                 const std::vector<std::pair<std::string, size_t>>& theCounts)
{
    const TempFile         aFile (theText);
    velto::IFC_Reader      aReader;
    velto::ModelData_Model aModel;
    VeltoTest::LogCapture  aLog;
    ASSERT_TRUE (Read (aReader, aModel, aFile.Path(), false)) << theCase;
    const Tree aTree (aModel, true);
    const auto aNodes = aTree.At ({ "P", "Site", "S \xD0\xA3", "W'1" });
    ASSERT_EQ (aNodes.size(), 1u) << theCase;
    EXPECT_NEAR (VolumeOf (aNodes.front()->Shapes), theVolume, 1e-6)
        << theCase << "\n" << Describe (aNodes.front()->Shapes) << aLog.All();
    for (const auto& aCount : theCounts) {
        EXPECT_EQ (aLog.Count (aCount.first), aCount.second) << theCase << ": " << aCount.first << "\n" << aLog.All();
    }
}

} // namespace IFC_ReaderTestLocal

// Openings that cut nothing or everything, by the fixture's opening
// profile: one the reader cannot build (outside its schema) leaves the
// element whole, with a warning naming the opening and the element (only
// the cause is an error, not the element); one larger than the wall takes
// all of it, with a warning naming the wall and its body, and no error.
TEST (IFC_Reader, OpeningsThatCutNothingOrAll)
{
    struct Case
    {
        const char* Name;
        const char* Profile;
        double      Volume;
        const char* Warning;
        const char* Absent; //!< a text the log must not hold
    } const THE_CASES[] = {
        { "not built", "#113=IFCROUNDEDRECTANGLEPROFILEDEF(.AREA.,$,#84,20.,20.,2.);", 100. * 200. * 50.,
          "The opening #100 of the element #70 could not be converted: the element is kept without its cut",
          "Failed to convert representation item" },
        { "takes all", "#113=IFCRECTANGLEPROFILEDEF(.AREA.,$,#84,300.,300.);", 0.,
          "The openings of the element #70 take all of its body #82: the element is left empty", "ERROR" },
    };
    for (const Case& aCase : THE_CASES) {
        std::string       aText = IFCRT::Fixture();
        const std::string aProfile = "#113=IFCRECTANGLEPROFILEDEF(.AREA.,$,#84,20.,20.);";
        aText.replace (aText.find (aProfile), aProfile.size(), aCase.Profile);
        IFCRT::ExpectWall (aText, aCase.Name, aCase.Volume, { { aCase.Warning, 1u }, { aCase.Absent, 0u } });
    }
}

// The wall's slab taken whole by two clips (above 30, then below 40), then
// in one more boolean: what nothing gives in each (nothing less or in
// common with anything, the other operand of a union), never a failure,
// a cut or a common of nothing taken for a kernel operation. The element
// left empty is said once as what it is, as openings that take all of it
// are; the openings are cut from a union's other operand.
TEST (IFC_Reader, BooleansOfAnEmptiedOperand)
{
    struct Case
    {
        const char* Name;
        const char* Item; //!< #302, the body
        double      Volume;
        const char* Items = "#302";    //!< the body's items
        const char* Unbounded = nullptr; //!< the half space told as no finite solid
        bool        IsTakenAll = true; //!< told as an element its booleans empty, when of no volume
        const char* BodyLeftOut = nullptr; //!< the body told as left out beside the element's others
    };
    const double aWall = 100. * 200. * 50. - 20. * 20. * 50.;
    const Case   aCases[] = {
        { "clipped by a bounded half space", "#302=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#301,#330);\n", 0. },
        { "clipped by a half space", "#302=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#301,#310);\n", 0. },
        { "less a box", "#302=IFCBOOLEANRESULT(.DIFFERENCE.,#301,#340);\n", 0. },
        { "in common with a box", "#302=IFCBOOLEANRESULT(.INTERSECTION.,#301,#340);\n", 0. },
        { "a box in common with it", "#302=IFCBOOLEANRESULT(.INTERSECTION.,#340,#301);\n", 0. },
        { "joined to the wall", "#302=IFCBOOLEANRESULT(.UNION.,#301,#82);\n", aWall },
        { "the wall joined to it", "#302=IFCBOOLEANRESULT(.UNION.,#82,#301);\n", aWall },
        { "the wall less it", "#302=IFCBOOLEANRESULT(.DIFFERENCE.,#82,#301);\n", aWall },
        { "joined to a half space", "#302=IFCBOOLEANRESULT(.UNION.,#301,#310);\n", 0. },
        { "an emptied inner boolean joined to a box",
          "#302=IFCBOOLEANRESULT(.UNION.,#303,#340);\n#303=IFCBOOLEANRESULT(.INTERSECTION.,#82,#301);\n", 10. * 10. * 10. },
        { "an emptied inner boolean clipped", "#302=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#303,#330);\n"
                                              "#303=IFCBOOLEANRESULT(.INTERSECTION.,#82,#301);\n", 0. },
        // A half space that no body bounds: no finite solid, said so.
        // Beside another body, the emptied one is told as left out: the
        // element may keep the other.
        { "a half space beside it", "", 0., "#301,#310", "#310", false, "#301" },
        { "the wall beside it", "", aWall, "#301,#82", nullptr, false, "#301" },
        { "a half space on its own", "", 0., "#310", "#310", false },
        { "a bounded half space on its own", "", 0., "#330", "#330", false },
        { "a half space less it", "#302=IFCBOOLEANRESULT(.DIFFERENCE.,#310,#301);\n", 0., "#302", "#310" },
        { "a half space in common with it", "#302=IFCBOOLEANRESULT(.INTERSECTION.,#310,#301);\n", 0., "#302", "#310" },
        { "a bounded half space joined to it", "#302=IFCBOOLEANRESULT(.UNION.,#330,#301);\n", 0., "#302", "#330" },
        { "a half space clipped", "#302=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#310,#330);\n", 0., "#302", "#310" },
    };
    const std::string aRecords = "#300=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#82,#310);\n"
                                 "#301=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#300,#320);\n"
                                 "#310=IFCHALFSPACESOLID(#311,.F.);\n"
                                 "#311=IFCPLANE(#312);\n"
                                 "#312=IFCAXIS2PLACEMENT3D(#313,$,$);\n"
                                 "#313=IFCCARTESIANPOINT((0.,0.,30.));\n"
                                 "#320=IFCHALFSPACESOLID(#321,.F.);\n"
                                 "#321=IFCPLANE(#322);\n"
                                 "#322=IFCAXIS2PLACEMENT3D(#323,#324,$);\n"
                                 "#323=IFCCARTESIANPOINT((0.,0.,40.));\n"
                                 "#324=IFCDIRECTION((0.,0.,-1.));\n"
                                 "#330=IFCPOLYGONALBOUNDEDHALFSPACE(#311,.F.,#21,#331);\n"
                                 "#331=IFCPOLYLINE((#332,#333,#334,#335,#332));\n"
                                 "#332=IFCCARTESIANPOINT((-30.,-30.));\n"
                                 "#333=IFCCARTESIANPOINT((30.,-30.));\n"
                                 "#334=IFCCARTESIANPOINT((30.,30.));\n"
                                 "#335=IFCCARTESIANPOINT((-30.,30.));\n"
                                 "#340=IFCBLOCK(#341,10.,10.,10.);\n"
                                 "#341=IFCAXIS2PLACEMENT3D(#342,$,$);\n"
                                 "#342=IFCCARTESIANPOINT((20.,20.,0.));\n";
    for (const Case& aCase : aCases) {
        const std::string anEmptied = std::string ("The booleans of the element #70 take all of its body #")
                                    + std::string (aCase.Items).substr (1, 3)
                                    + ": the element is left empty";
        const size_t anEmptiedCount = aCase.Volume == 0. && aCase.IsTakenAll ? 1u : 0u;
        std::vector<std::pair<std::string, size_t>> aCounts = {
            { anEmptied, anEmptiedCount },
            { "WARNING", anEmptiedCount + (aCase.Unbounded ? 1u : 0u) + (aCase.BodyLeftOut ? 1u : 0u) },
            { "the element is left empty", anEmptiedCount },
            { "ERROR", 0u },               { "internal failure", 0u },
        };
        if (aCase.Unbounded) {
            const std::string aKind = std::string (aCase.Unbounded) == "#330" ? "polygonal bounded half space" : "half space";
            aCounts.push_back ({ "The " + aKind + " " + aCase.Unbounded + " has no body to bound it: it is no finite solid and is left out", 1u });
        }
        if (aCase.BodyLeftOut) {
            aCounts.push_back ({ std::string ("The booleans of the element #70 take all of its body ") + aCase.BodyLeftOut + ": that body is left out", 1u });
        }
        IFCRT::ExpectWall (IFCRT::WithWallItems (aRecords + aCase.Item, aCase.Items, "CSG"), aCase.Name, aCase.Volume, aCounts);
    }
}

// Products that no containment or aggregation of the structure holds are
// read under the project with one warning: a file without the record, one
// whose record is damaged, and an aggregate outside it that holds its
// member (listed before it) once. Inside the structure nothing is added.
TEST (IFC_Reader, ProductsOutsideTheStructure)
{
    struct Case
    {
        const char*                           Name;
        std::string                           Text;
        std::vector<std::vector<std::string>> Paths;
        double                                Volume; //!< of the first path
        const char*                           Warning;
    };
    const std::string aContained = "#90=IFCRELCONTAINEDINSPATIALSTRUCTURE('g6',$,$,$,(#70,#100,#140),#50);\n";
    const double      aWall = 100. * 200. * 50. - 20. * 20. * 50.;
    auto aWithout = [&] (const std::string& theReplacement, const std::string& theExtra = std::string()) {
        std::string aText = IFCRT::Fixture (theExtra);
        aText.replace (aText.find (aContained), aContained.size(), theReplacement);
        return aText;
    };
    const std::string anAggregate = "#300=IFCBUILDINGELEMENTPROXY('p1',$,'B',$,$,#71,#80,$,$);\n"
                                    "#301=IFCBUILDINGELEMENTPROXY('p2',$,'A',$,$,#71,#80,$,$);\n"
                                    "#302=IFCRELAGGREGATES('p3',$,$,$,#301,(#300));\n";
    const char* const aWarning = "1 product with a representation lies outside the spatial structure";
    const Case aCases[] = {
        { "no containment", aWithout (""), { { "P", "W'1" } }, aWall, aWarning },
        { "damaged containment", aWithout ("#90=IFCRELCONTAINEDINSPATIALSTRUCTURF('g6',$,$,$,(#70,#100,#140),#50);\n"), { { "P", "W'1" } },
          aWall, aWarning },
        { "aggregate outside", IFCRT::Fixture (anAggregate), { { "P", "Site", "S \xD0\xA3", "W'1" }, { "P", "A" }, { "P", "A", "B" } }, aWall,
          aWarning },
        { "all inside", IFCRT::Fixture(), { { "P", "Site", "S \xD0\xA3", "W'1" } }, aWall, nullptr },
    };
    for (const Case& aCase : aCases) {
        const IFCRT::TempFile  aFile (aCase.Text);
        velto::IFC_Reader      aReader;
        velto::ModelData_Model aModel;
        VeltoTest::LogCapture  aLog;
        ASSERT_TRUE (IFCRT::Read (aReader, aModel, aFile.Path(), false)) << aCase.Name;
        const IFCRT::Tree aTree (aModel, true);
        for (const auto& aPath : aCase.Paths) {
            EXPECT_EQ (aTree.At (aPath).size(), 1u) << aCase.Name << ": " << IFCRT::Join (aPath);
        }
        // Each product once: the walk and the search of the rest do not meet twice.
        std::map<std::string, size_t> aTimes;
        for (const IFCRT::Node& aNode : aTree.Nodes) {
            ++aTimes[aNode.Path.back()];
        }
        for (const auto& aTime : aTimes) {
            EXPECT_EQ (aTime.second, 1u) << aCase.Name << ": " << aTime.first;
        }
        const auto aFirst = aTree.At (aCase.Paths.front());
        ASSERT_EQ (aFirst.size(), 1u) << aCase.Name;
        EXPECT_NEAR (IFCRT::VolumeOf (aFirst.front()->Shapes), aCase.Volume, 1e-6) << aCase.Name;
        EXPECT_EQ (aLog.Count ("outside the spatial structure"), aCase.Warning ? 1u : 0u) << aCase.Name << "\n" << aLog.All();
        if (aCase.Warning) {
            EXPECT_EQ (aLog.Count (aCase.Warning), 1u) << aCase.Name << "\n" << aLog.All();
        }
    }
}

// Two mapped items of one representation map share one part. Under an
// opening of the wall, which passes through the first of them only, each
// has a part of its own, cut where it lies: the second once took the
// first one's cut, moved to its place.
TEST (IFC_Reader, MappedItemsShareAPart)
{
    const std::string aText = IFCRT::WithWallItems ("#300=IFCREPRESENTATIONMAP(#21,#301);\n"
                                                    "#301=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#82));\n"
                                                    "#302=IFCMAPPEDITEM(#300,#304);\n"
                                                    "#303=IFCMAPPEDITEM(#300,#305);\n"
                                                    "#304=IFCCARTESIANTRANSFORMATIONOPERATOR3D($,$,#22,$,$);\n"
                                                    "#305=IFCCARTESIANTRANSFORMATIONOPERATOR3D($,$,#306,$,$);\n"
                                                    "#306=IFCCARTESIANPOINT((0.,500.,0.));\n",
                                                    "#302,#303", "MappedRepresentation");
    const std::string aVoids = "#120=IFCRELVOIDSELEMENT('g8',$,$,$,#70,#100);\n";
    std::string       anUnvoided = aText;
    anUnvoided.erase (anUnvoided.find (aVoids), aVoids.size());
    for (const bool isVoided : { false, true }) {
        const IFCRT::TempFile  aFile (isVoided ? aText : anUnvoided);
        velto::IFC_Reader      aReader;
        velto::ModelData_Model aModel;
        ASSERT_TRUE (IFCRT::Read (aReader, aModel, aFile.Path(), false));

        const std::vector<velto::ModelData_Part> aParts = IFCRT::Parts (aModel);
        ASSERT_EQ (aParts.size(), 2u) << isVoided;
        EXPECT_EQ (aParts[0] == aParts[1], !isVoided);
        const IFCRT::Tree aTree (aModel, true);
        const auto        aNodes = aTree.At ({ "P", "Site", "S \xD0\xA3", "W'1" });
        ASSERT_EQ (aNodes.size(), 1u);
        EXPECT_NEAR (IFCRT::VolumeOf (aNodes.front()->Shapes), 2. * 100. * 200. * 50. - (isVoided ? 20. * 20. * 50. : 0.), 1e-6) << isVoided;
        const Bnd_Box aBox = IFCRT::BoxOf (aNodes.front()->Shapes);
        EXPECT_NEAR (aBox.CornerMax().Y(), 100. + 500., 1e-6);
    }
}

// Mapped items whose operator scales its axes each its own way
// (IfcCartesianTransformationOperator3DnonUniform), as AutoCAD Architecture
// writes columns and beams: a 300 x 300 profile extruded 1 mm, mapped with
// Scale3 = 3000, is a column of 300 x 300 x 3000 (0.27 m³), not the unit
// slice. So too with all three scales and turned axes, and where the mapped
// item stands among the items of a plain representation. A scale of zero
// cannot place the item: it is said, naming the product.
TEST (IFC_Reader, NonUniformMappedItemsScaleTheirAxes)
{
    struct Case
    {
        const char* Name;
        const char* Operator;
        const char* Type;
        double      Volume;
        gp_XYZ      Size;
        size_t      Failures;
    };
    const double anOpening = 20. * 20. * 50.;
    const Case   aCases[] = {
        { "Scale3", "#304=IFCCARTESIANTRANSFORMATIONOPERATOR3DNONUNIFORM($,$,#22,$,$,$,3000.);\n", "MappedRepresentation",
          300. * 300. * 3000. - anOpening, gp_XYZ (300., 300., 3000.), 0 },
        { "three scales, turned", "#304=IFCCARTESIANTRANSFORMATIONOPERATOR3DNONUNIFORM(#307,#308,#22,2.,$,3.,1000.);\n#307=IFCDIRECTION((0.,1.,0.));\n"
          "#308=IFCDIRECTION((-1.,0.,0.));\n",
          "MappedRepresentation", 600. * 900. * 1000. - anOpening, gp_XYZ (900., 600., 1000.), 0 },
        { "in a plain representation", "#304=IFCCARTESIANTRANSFORMATIONOPERATOR3DNONUNIFORM($,$,#22,$,$,$,3000.);\n", "SweptSolid",
          300. * 300. * 3000. - anOpening, gp_XYZ (300., 300., 3000.), 0 },
        { "uniform Scale2 and Scale3", "#304=IFCCARTESIANTRANSFORMATIONOPERATOR3DNONUNIFORM($,$,#22,2.,$,2.,2.);\n",
          "MappedRepresentation", 600. * 600. * 2. - 20. * 20. * 2., gp_XYZ (600., 600., 2.), 0 },
        { "a zero scale", "#304=IFCCARTESIANTRANSFORMATIONOPERATOR3DNONUNIFORM($,$,#22,$,$,0.,3000.);\n", "MappedRepresentation", 0.,
          gp_XYZ(), 1 },
    };
    for (const Case& aCase : aCases) {
        const std::string aText = IFCRT::WithWallItems (std::string ("#300=IFCREPRESENTATIONMAP(#21,#301);\n"
                                                                     "#301=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#305));\n"
                                                                     "#302=IFCMAPPEDITEM(#300,#304);\n"
                                                                     "#305=IFCEXTRUDEDAREASOLID(#306,#21,#86,1.);\n"
                                                                     "#306=IFCRECTANGLEPROFILEDEF(.AREA.,$,#84,300.,300.);\n")
                                                            + aCase.Operator,
                                                        "#302", aCase.Type);
        const IFCRT::TempFile  aFile (aText);
        velto::IFC_Reader      aReader;
        velto::ModelData_Model aModel;
        VeltoTest::LogCapture  aLog;
        ASSERT_TRUE (IFCRT::Read (aReader, aModel, aFile.Path(), false)) << aCase.Name;
        const IFCRT::Tree aTree (aModel, true);
        const auto        aNodes = aTree.At ({ "P", "Site", "S \xD0\xA3", "W'1" });
        ASSERT_EQ (aNodes.size(), 1u) << aCase.Name;
        const size_t aFailed = aLog.Count ("Failed to place a mapped item: the scales of its transformation operator cannot be applied");
        EXPECT_EQ (aFailed, aCase.Failures) << aCase.Name << "\n" << aLog.All();
        if (aCase.Failures > 0) {
            EXPECT_EQ (aLog.Count ("W'1: Failed to place a mapped item"), 1u) << aLog.All();
            continue;
        }
        EXPECT_NEAR (IFCRT::VolumeOf (aNodes.front()->Shapes), aCase.Volume, 1e-6 * aCase.Volume) << aCase.Name << "\n" << aLog.All();
        EXPECT_EQ (aLog.Lines().size(), 0u) << aCase.Name << "\n" << aLog.All();
        const Bnd_Box aBox = IFCRT::BoxOf (aNodes.front()->Shapes);
        ASSERT_FALSE (aBox.IsVoid()) << aCase.Name;
        // The wall stands at (10, 0, 100) of the storey: the scaled body about it.
        EXPECT_TRUE ((aBox.CornerMax().XYZ() - aBox.CornerMin().XYZ()).IsEqual (aCase.Size, 1e-3))
            << aCase.Name << ": " << aBox.CornerMin().X() << " " << aBox.CornerMax().X() << " " << aBox.CornerMax().Y() << " " << aBox.CornerMax().Z();
        EXPECT_NEAR (aBox.CornerMin().Z(), 100., 1e-3) << aCase.Name;
        EXPECT_NEAR (0.5 * (aBox.CornerMin().X() + aBox.CornerMax().X()), 10., 1e-3) << aCase.Name;
    }
}

// A file of a project and products, without any spatial structure (as
// exporters of single elements write them): its products are read under
// the project, the wall cut by its opening, with one warning.
TEST (IFC_Reader, ProjectWithoutStructure)
{
    const std::string aText = IFCTest::FileText (
        "#1=IFCPROJECT('g1',$,'P',$,$,$,$,(#20),#10);\n#10=IFCUNITASSIGNMENT((#11));\n#11=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);\n"
        "#20=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-5,#21,$);\n#21=IFCAXIS2PLACEMENT3D(#22,$,$);\n#22=IFCCARTESIANPOINT((0.,0.,0.));\n"
        "#70=IFCWALL('g5',$,'W''1',$,$,#71,#80,$);\n#71=IFCLOCALPLACEMENT($,#72);\n#72=IFCAXIS2PLACEMENT3D(#73,$,$);\n"
        "#73=IFCCARTESIANPOINT((10.,0.,0.));\n#80=IFCPRODUCTDEFINITIONSHAPE($,$,(#81));\n"
        "#81=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#82));\n#82=IFCEXTRUDEDAREASOLID(#83,#21,#86,50.);\n"
        "#83=IFCRECTANGLEPROFILEDEF(.AREA.,$,#84,100.,200.);\n#84=IFCAXIS2PLACEMENT2D(#85,$);\n#85=IFCCARTESIANPOINT((0.,0.));\n"
        "#86=IFCDIRECTION((0.,0.,1.));\n#90=IFCBEAM('g6',$,'B',$,$,$,#91,$);\n#91=IFCPRODUCTDEFINITIONSHAPE($,$,(#92));\n"
        "#92=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#93));\n#93=IFCEXTRUDEDAREASOLID(#83,#21,#86,10.);\n"
        "#100=IFCOPENINGELEMENT('g7',$,'O',$,$,#71,#110,$);\n#110=IFCPRODUCTDEFINITIONSHAPE($,$,(#111));\n"
        "#111=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#112));\n#112=IFCEXTRUDEDAREASOLID(#113,#21,#86,50.);\n"
        "#113=IFCRECTANGLEPROFILEDEF(.AREA.,$,#84,20.,20.);\n#120=IFCRELVOIDSELEMENT('g8',$,$,$,#70,#100);\n");
    const IFCRT::TempFile  aFile (aText);
    velto::IFC_Reader      aReader;
    velto::ModelData_Model aModel;
    VeltoTest::LogCapture  aLog;
    ASSERT_TRUE (IFCRT::Read (aReader, aModel, aFile.Path(), false));
    const IFCRT::Tree aTree (aModel, true);
    const auto        aWall = aTree.At ({ "P", "W'1" });
    const auto        aBeam = aTree.At ({ "P", "B" });
    ASSERT_EQ (aWall.size(), 1u) << aLog.All();
    ASSERT_EQ (aBeam.size(), 1u) << aLog.All();
    EXPECT_NEAR (IFCRT::VolumeOf (aWall.front()->Shapes), 100. * 200. * 50. - 20. * 20. * 50., 1e-6);
    EXPECT_NEAR (IFCRT::VolumeOf (aBeam.front()->Shapes), 100. * 200. * 10., 1e-6);
    EXPECT_EQ (aLog.Lines().size(), 1u) << aLog.All();
    EXPECT_EQ (aLog.Count ("The file has no aggregation of an IfcProject: 2 products with a representation are read under the project"), 1u)
        << aLog.All();
}

namespace IFC_ReaderTestLocal {

struct PartCollector : public velto::ModelData_Model::VoidElementVisitor
{
    std::vector<velto::ModelData_Part> Parts;
    void operator() (const velto::ModelData_Part& thePart) override { Parts.push_back (thePart); }
};

} // namespace IFC_ReaderTestLocal

// With delayed conversion Transfer leaves every body to its provider; the
// first look at a part converts that part alone.
TEST (IFC_Reader, DelayedConversionConvertsOnFirstAccess)
{
    const std::string aPath = VeltoTest::DataPath ("ifc/AC14-FZK-Haus.ifc");
    VELTO_REQUIRE_DATA (aPath);
    velto::IFC_Reader      aReader;
    velto::ModelData_Model aModel;
    ASSERT_TRUE (IFCRT::Read (aReader, aModel, aPath, true));
    IFCRT::PartCollector aCollector;
    aModel.Accept (aCollector);
    std::vector<velto::ModelData_BRepRepresentation> aReps;
    for (const velto::ModelData_Part& aPart : aCollector.Parts) {
        const velto::ModelData_BRepRepresentation aRep = aPart.BRepRepresentation();
        if (!aRep.IsNull()) {
            EXPECT_TRUE (aRep.Impl()->HasProviders()) << IFCRT::Utf8 (aPart.Name());
            aReps.push_back (aRep);
        }
    }
    ASSERT_GT (aReps.size(), 2u);
    EXPECT_GT (aReps.front().Get().Size(), 0u);
    EXPECT_FALSE (aReps.front().Impl()->HasProviders());
    for (size_t i = 1; i < aReps.size(); ++i) {
        EXPECT_TRUE (aReps[i].Impl()->HasProviders()) << i;
    }
}

// Reads of one file on many threads at once share nothing that changes the
// structure: each gives the names and placements of a read alone (the
// bodies' own agreement is shown by the concurrency test above).
TEST (IFC_Reader, ParallelReadsAgree)
{
    const std::string aPath = VeltoTest::DataPath ("ifc/House.ifc");
    VELTO_REQUIRE_DATA (aPath);
    std::string aTexts[20];
    const auto  aReadOne = [&] (size_t theIndex) {
        velto::IFC_Reader      aReader;
        velto::ModelData_Model aModel;
        if (!IFCRT::Read (aReader, aModel, aPath, true, theIndex % 2 == 0)) {
            return;
        }
        std::ostringstream aText;
        aText.precision (17);
        for (const IFCRT::Node& aNode : IFCRT::Tree (aModel, false).Nodes) {
            aText << IFCRT::Join (aNode.Path);
            for (int aRow = 1; aRow <= 3; ++aRow) {
                for (int aCol = 1; aCol <= 4; ++aCol) {
                    aText << ' ' << aNode.Placement.Value (aRow, aCol);
                }
            }
            aText << '\n';
        }
        aTexts[theIndex] = aText.str();
    };
    aReadOne (0);
    ASSERT_FALSE (aTexts[0].empty());
    tbb::parallel_for (size_t (1), size_t (20), aReadOne);
    for (size_t i = 1; i < 20; ++i) {
        EXPECT_TRUE (aTexts[i] == aTexts[0]) << i;
    }
}

// A conversion cancelled during the import leaves the parts unconverted, not
// half converted: the next access converts them whole.
TEST (IFC_Reader, CancelledConversionRunsAgain)
{
    const IFCRT::TempFile  aFile (IFCRT::Fixture());
    velto::IFC_Reader      aReader;
    velto::ModelData_Model aModel;
    aReader.Parameters().DelayedConversion() = false;
    ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (aFile.Path().c_str())));
    aReader.ProgressStatus().Cancel();
    aReader.Transfer (aModel);
    const IFCRT::Tree aTree (aModel, true);
    const auto        aNodes = aTree.At ({ "P", "Site", "S \xD0\xA3", "W'1" });
    ASSERT_EQ (aNodes.size(), 1u);
    EXPECT_NEAR (IFCRT::VolumeOf (aNodes.front()->Shapes), 100. * 200. * 50. - 20. * 20. * 50., 1e-6);
}

namespace IFC_ReaderTestLocal {

//! theLevels representations from #1000 on, each mapping the one before
//! it theWidth times (the first maps the wall's box); the last is the
//! wall's body. Deep and narrow, or shallow and wide: every path differs.
std::string SharedMaps (size_t theLevels, size_t theWidth)
{
    std::string aRecords = "#999=IFCCARTESIANTRANSFORMATIONOPERATOR3D($,$,#22,$,$);\n"
                           "#998=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#82));\n";
    size_t aPrevious = 998, n = 1000;
    for (size_t i = 0; i < theLevels; ++i) {
        aRecords += "#" + std::to_string (n) + "=IFCREPRESENTATIONMAP(#21,#" + std::to_string (aPrevious) + ");\n";
        std::string anItems;
        for (size_t k = 1; k <= theWidth; ++k) {
            aRecords += "#" + std::to_string (n + k) + "=IFCMAPPEDITEM(#" + std::to_string (n) + ",#999);\n";
            anItems += (k > 1 ? ",#" : "#") + std::to_string (n + k);
        }
        aPrevious = n + theWidth + 1;
        aRecords += "#" + std::to_string (aPrevious) + "=IFCSHAPEREPRESENTATION(#20,'Body','MappedRepresentation',(" + anItems + "));\n";
        n = aPrevious + 1;
    }
    std::string aText = Fixture (aRecords);
    aText.replace (aText.find ("#80=IFCPRODUCTDEFINITIONSHAPE($,$,(#81))"), 40,
                   "#80=IFCPRODUCTDEFINITIONSHAPE($,$,(#" + std::to_string (aPrevious) + "))");
    return aText;
}

//! theDepth proxies from #1000 on, each aggregating the next, below the site.
std::string AggregationChain (size_t theDepth)
{
    std::string aRecords;
    size_t      aPrevious = 30;
    for (size_t i = 0, n = 1000; i < theDepth; ++i, n += 2) {
        aRecords += "#" + std::to_string (n) + "=IFCBUILDINGELEMENTPROXY('a" + std::to_string (i) + "',$,'A',$,$,#31,$,$,$);\n#"
                  + std::to_string (n + 1) + "=IFCRELAGGREGATES('r" + std::to_string (i) + "',$,$,$,#" + std::to_string (aPrevious) + ",(#"
                  + std::to_string (n) + "));\n";
        aPrevious = n;
    }
    return Fixture (aRecords);
}

//! The first part met going down the first member of every assembly: a
//! model of shared maps has more paths than a test can walk.
velto::ModelData_Part FirstPart (const velto::ModelData_Model& theModel)
{
    velto::ModelData_SceneGraphElement anElement;
    for (velto::ModelData_Model::ElementIterator anIt (theModel); anIt.HasNext();) {
        anElement = anIt.Next();
        break;
    }
    while (!anElement.IsNull() && anElement.TypeId() != velto::ModelData_Part::GetTypeId()) {
        if (anElement.TypeId() == velto::ModelData_Instance::GetTypeId()) {
            anElement = static_cast<const velto::ModelData_Instance&> (anElement).Reference();
            continue;
        }
        velto::ModelData_Model::ElementIterator anIt (anElement);
        anElement = anIt.HasNext() ? anIt.Next() : velto::ModelData_SceneGraphElement();
    }
    return anElement.IsNull() ? velto::ModelData_Part() : static_cast<const velto::ModelData_Part&> (anElement);
}

} // namespace IFC_ReaderTestLocal

// Input made to crash, hang or exhaust the reader: structures deeper than
// any building (the large ones made here), sizes the kernel cannot work
// with, and sharing that multiplies per level. Each is read to a model,
// says what it left out or changed, and keeps the rest.
TEST (IFC_Reader, HostileInputs)
{
    const double aBox = 100. * 200. * 50. - 20. * 20. * 50.;
    // The 100 x 100 square at 500 from the axis, swept a full turn.
    const double aRing = 2. * M_PI * 500. * 100. * 100.;
    const std::string aRevolved = "#610=IFCREVOLVEDAREASOLID(#611,#21,#614,1.E300);\n"
                                  "#611=IFCRECTANGLEPROFILEDEF(.AREA.,$,#612,100.,100.);\n"
                                  "#612=IFCAXIS2PLACEMENT2D(#613,$);\n"
                                  "#613=IFCCARTESIANPOINT((500.,0.));\n"
                                  "#614=IFCAXIS1PLACEMENT(#22,#615);\n"
                                  "#615=IFCDIRECTION((0.,1.,0.));\n";
    std::string aComplex = "#700=IFCPROPERTYSINGLEVALUE('v',$,IFCLABEL('x'),$);\n";
    for (int i = 1; i <= 24; ++i) {
        aComplex += "#" + std::to_string (700 + i) + "=IFCCOMPLEXPROPERTY('c',$,'u',(#" + std::to_string (699 + i) + ",#"
                  + std::to_string (699 + i) + "));\n";
    }
    aComplex += "#760=IFCPROPERTYSET('s',$,'Set',$,(#724));\n#761=IFCRELDEFINESBYPROPERTIES('d',$,$,$,(#70),#760);\n";
    // A hundred 4 x 4 openings through the wall beside the fixture's one.
    std::string anOpenings = "#1900=IFCPRODUCTDEFINITIONSHAPE($,$,(#1901));\n"
                             "#1901=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#1902));\n"
                             "#1902=IFCEXTRUDEDAREASOLID(#1903,#21,#86,50.);\n"
                             "#1903=IFCRECTANGLEPROFILEDEF(.AREA.,$,#84,4.,4.);\n";
    for (int i = 0, n = 2000; i < 100; ++i, n += 5) {
        const std::string N = std::to_string (n);
        anOpenings += "#" + N + "=IFCCARTESIANPOINT((" + std::to_string (-45 + 10 * (i % 10)) + ".," + std::to_string (-95 + 9 * (i / 10))
                    + ".,0.));\n#" + std::to_string (n + 1) + "=IFCAXIS2PLACEMENT3D(#" + N + ",$,$);\n#" + std::to_string (n + 2)
                    + "=IFCLOCALPLACEMENT(#71,#" + std::to_string (n + 1) + ");\n#" + std::to_string (n + 3) + "=IFCOPENINGELEMENT('o" + N
                    + "',$,'O',$,$,#" + std::to_string (n + 2) + ",#1900,$);\n#" + std::to_string (n + 4) + "=IFCRELVOIDSELEMENT('v" + N
                    + "',$,$,$,#70,#" + std::to_string (n + 3) + ");\n";
    }
    // The wall's own representation lists one mapped item of the maps: they
    // become one body of 4^9 copies of the box, which every check and mesh
    // of the body would walk.
    std::string       aMapsInBody = IFCRT::SharedMaps (10, 4);
    const std::string aMappedType = "'MappedRepresentation',(";
    const size_t      aLastType   = aMapsInBody.rfind (aMappedType);
    const size_t      aFirstItem  = aLastType + aMappedType.size();
    aMapsInBody.replace (aLastType, aMapsInBody.find (')', aFirstItem) - aLastType,
                         "'SweptSolid',(" + aMapsInBody.substr (aFirstItem, aMapsInBody.find (',', aFirstItem) - aFirstItem));
    struct Case
    {
        const char* Name;
        std::string Text;
        std::string Warning;
        double      Volume; //!< of the first part's bodies; negative: not checked
        size_t      Properties;
    };
    const Case aCases[] = {
        { "aggregation 30,000 deep", IFCRT::AggregationChain (30000),
          "levels deep in the structure of aggregations and mapped representations: it and what it holds are left out", -1., 0 },
        { "mapped representations 45,000 deep", IFCRT::SharedMaps (45000, 1),
          "levels deep in the structure of aggregations and mapped representations: it and what it holds are left out", -1., 0 },
        { "circle of radius 1e200", IFCRT::WithWallItems ("#600=IFCEXTRUDEDAREASOLID(#601,#21,#86,50.);\n"
                                                          "#601=IFCCIRCLEPROFILEDEF(.AREA.,$,#84,1.E200);\n", "#82,#600"),
          "Profile has a dimension of 1e+200 mm, beyond 1e+10 mm: it is refused as implausible", aBox, 0 },
        { "revolution of 1e300 degrees", IFCRT::WithWallItems (aRevolved, "#82,#610"),
          "Revolved area solid turns by more than a full turn: the full turn is used", aBox + aRing, 0 },
        // 4^12 paths to one box.
        { "maps shared 12 levels of 4", IFCRT::SharedMaps (12, 4), "", aBox, 0 },
        { "maps shared 10 levels of 4 in one body", aMapsInBody,
          "The mapped items of one body place more than 65536 copies of items: the body is left out", -1., 0 },
        // Cut in one operation, once a wall's cuts one after the other.
        { "a hundred openings", IFCRT::Fixture (anOpenings), "", aBox - 100. * 4. * 4. * 50., 0 },
        // 2^24 paths to one property, all of one name.
        { "complex properties shared 24 levels of 2", IFCRT::Fixture (aComplex),
          "expands to more than 100000 properties through complex properties that share their parts: the rest are left out", aBox, 1 },
    };
    for (const Case& aCase : aCases) {
        const IFCRT::TempFile  aFile (aCase.Text);
        velto::IFC_Reader      aReader;
        velto::ModelData_Model aModel;
        VeltoTest::LogCapture  aLog;
        ASSERT_TRUE (IFCRT::Read (aReader, aModel, aFile.Path(), false)) << aCase.Name;
        if (!aCase.Warning.empty()) {
            EXPECT_EQ (aLog.Count (aCase.Warning), 1u) << aCase.Name << "\n" << aLog.All();
        }
        const velto::ModelData_Part aPart = IFCRT::FirstPart (aModel);
        if (aCase.Volume >= 0. || aCase.Properties) {
            ASSERT_FALSE (aPart.IsNull()) << aCase.Name;
        }
        if (aCase.Volume >= 0.) {
            ASSERT_FALSE (aPart.BRepRepresentation().IsNull()) << aCase.Name;
            EXPECT_NEAR (IFCRT::VolumeOf ({ aPart.BRepRepresentation().Get().ToOCC() }), aCase.Volume, 1e-6 * aCase.Volume) << aCase.Name;
        }
        if (aCase.Properties) {
            IFCRT::TableText aTable;
            ASSERT_FALSE (aPart.Properties().IsNull()) << aCase.Name;
            aPart.Properties().Accept (aTable);
            EXPECT_EQ (aTable.Entries.size(), aCase.Properties) << aCase.Name;
        }
    }
}

// How many copies of items the mapped items of one body may place grows
// with the file: a body (not a mapped representation, which would become
// instances) that maps 70,000 boxes, each placed by a mapped item of its
// own, reads from the 10 MB that take; the same copies through a map
// of rows (a few KB) place more than the least bound and are left out.
TEST (IFC_Reader, MappedCopiesBoundedByTheFileSize)
{
    const std::string aHead = "#1=IFCPROJECT('g1',$,'P',$,$,$,$,(#20),#10);\n"
                              "#10=IFCUNITASSIGNMENT((#11));\n"
                              "#11=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);\n"
                              "#20=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-5,#21,$);\n"
                              "#21=IFCAXIS2PLACEMENT3D(#22,$,$);\n"
                              "#22=IFCCARTESIANPOINT((0.,0.,0.));\n"
                              "#30=IFCSITE('g2',$,'Site',$,$,#31,$,$,.ELEMENT.,$,$,$,$,$);\n"
                              "#31=IFCLOCALPLACEMENT($,#21);\n"
                              "#40=IFCRELAGGREGATES('g3',$,$,$,#1,(#30));\n"
                              "#50=IFCBUILDINGELEMENTPROXY('g4',$,'Tiles',$,$,#31,#51,$,$);\n"
                              "#51=IFCPRODUCTDEFINITIONSHAPE($,$,(#52));\n"
                              "#60=IFCRELCONTAINEDINSPATIALSTRUCTURE('g5',$,$,$,(#50),#30);\n"
                              "#82=IFCEXTRUDEDAREASOLID(#83,#21,#86,5.);\n"
                              "#83=IFCRECTANGLEPROFILEDEF(.AREA.,$,#84,10.,10.);\n"
                              "#84=IFCAXIS2PLACEMENT2D(#85,$);\n"
                              "#85=IFCCARTESIANPOINT((0.,0.));\n"
                              "#86=IFCDIRECTION((0.,0.,1.));\n"
                              "#98=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#82));\n"
                              "#99=IFCREPRESENTATIONMAP(#21,#98);\n";
    const size_t aRows = 280, aColumns = 250; // 70,000 copies
    // Every tile its own placement and mapped item.
    std::string aFlat = aHead, anItems;
    for (size_t i = 0, n = 1000; i < aRows * aColumns; ++i, n += 3) {
        aFlat += "#" + std::to_string (n) + "=IFCCARTESIANPOINT((" + std::to_string (20 * (i % aColumns)) + ".," + std::to_string (20 * (i / aColumns))
               + ".,0.));\n#" + std::to_string (n + 1) + "=IFCCARTESIANTRANSFORMATIONOPERATOR3D($,$,#" + std::to_string (n) + ",$,$);\n#"
               + std::to_string (n + 2) + "=IFCMAPPEDITEM(#99,#" + std::to_string (n + 1) + ");\n";
        anItems += (i ? ",#" : "#") + std::to_string (n + 2);
    }
    aFlat += "#900=IFCSHAPEREPRESENTATION(#20,'Body','MappedRepresentation',(" + anItems + "));\n#901=IFCREPRESENTATIONMAP(#21,#900);\n"
             "#902=IFCMAPPEDITEM(#901,#999);\n#999=IFCCARTESIANTRANSFORMATIONOPERATOR3D($,$,#22,$,$);\n"
             "#52=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#902));\n";
    // One row of tiles as a map, placed row after row.
    std::string aShared = aHead, aRow, aRowItems;
    for (size_t i = 0, n = 1000; i < aColumns; ++i, n += 3) {
        aShared += "#" + std::to_string (n) + "=IFCCARTESIANPOINT((" + std::to_string (20 * i) + ".,0.,0.));\n#" + std::to_string (n + 1)
                 + "=IFCCARTESIANTRANSFORMATIONOPERATOR3D($,$,#" + std::to_string (n) + ",$,$);\n#" + std::to_string (n + 2)
                 + "=IFCMAPPEDITEM(#99,#" + std::to_string (n + 1) + ");\n";
        aRow += (i ? ",#" : "#") + std::to_string (n + 2);
    }
    aShared += "#900=IFCSHAPEREPRESENTATION(#20,'Body','MappedRepresentation',(" + aRow + "));\n#901=IFCREPRESENTATIONMAP(#21,#900);\n";
    for (size_t i = 0, n = 5000; i < aRows; ++i, n += 3) {
        aShared += "#" + std::to_string (n) + "=IFCCARTESIANPOINT((0.," + std::to_string (20 * i) + ".,0.));\n#" + std::to_string (n + 1)
                 + "=IFCCARTESIANTRANSFORMATIONOPERATOR3D($,$,#" + std::to_string (n) + ",$,$);\n#" + std::to_string (n + 2)
                 + "=IFCMAPPEDITEM(#901,#" + std::to_string (n + 1) + ");\n";
        aRowItems += (i ? ",#" : "#") + std::to_string (n + 2);
    }
    aShared += "#903=IFCSHAPEREPRESENTATION(#20,'Body','MappedRepresentation',(" + aRowItems + "));\n#904=IFCREPRESENTATIONMAP(#21,#903);\n"
               "#905=IFCMAPPEDITEM(#904,#999);\n#999=IFCCARTESIANTRANSFORMATIONOPERATOR3D($,$,#22,$,$);\n"
               "#52=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#905));\n";
    const struct
    {
        const char* Name;
        std::string Text;
        bool        IsRead;
    } aCases[] = { { "each copy its own mapped item", IFCTest::FileText (aFlat), true },
                   { "rows of a shared row", IFCTest::FileText (aShared), false } };
    // Two bodies of the shared rows in a file that allows one of them: each
    // alone is within the bound, together they are not, and one is left out.
    {
        std::string aTwo = aShared;
        aTwo += "#53=IFCBUILDINGELEMENTPROXY('g6',$,'Tiles 2',$,$,#31,#54,$,$);\n#54=IFCPRODUCTDEFINITIONSHAPE($,$,(#55));\n"
                "#55=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#906));\n#906=IFCMAPPEDITEM(#904,#999);\n"
                "#61=IFCRELCONTAINEDINSPATIALSTRUCTURE('g7',$,$,$,(#53),#30);\n";
        // Rows nothing uses, so that one body's 70,000 copies fit the size.
        for (size_t n = 100000; aTwo.size() < 16 * 72000; ++n) {
            aTwo += "#" + std::to_string (n) + "=IFCCARTESIANPOINT((" + std::to_string (n) + ".,0.,0.));\n";
        }
        const IFCRT::TempFile  aFile (IFCTest::FileText (aTwo));
        velto::IFC_Reader      aReader;
        velto::ModelData_Model aModel;
        VeltoTest::LogCapture  aLog;
        ASSERT_TRUE (IFCRT::Read (aReader, aModel, aFile.Path(), false));
        EXPECT_EQ (aLog.Count ("The mapped items of one body place more than"), 0u) << aLog.All();
        EXPECT_EQ (aLog.Count ("copies each place more than"), 1u) << aLog.All();
    }
    for (const auto& aCase : aCases) {
        const IFCRT::TempFile  aFile (aCase.Text);
        velto::IFC_Reader      aReader;
        velto::ModelData_Model aModel;
        VeltoTest::LogCapture  aLog;
        ASSERT_TRUE (IFCRT::Read (aReader, aModel, aFile.Path(), false)) << aCase.Name;
        EXPECT_EQ (aLog.Count ("The mapped items of one body place more than 65536 copies of items: the body is left out"), aCase.IsRead ? 0u : 1u)
            << aCase.Name << "\n" << aLog.All();
        const velto::ModelData_Part aPart = IFCRT::FirstPart (aModel);
        if (aCase.IsRead) {
            ASSERT_FALSE (aPart.IsNull()) << aCase.Name;
            ASSERT_FALSE (aPart.BRepRepresentation().IsNull()) << aCase.Name;
            const double aVolume = aRows * aColumns * 10. * 10. * 5.;
            EXPECT_NEAR (IFCRT::VolumeOf ({ aPart.BRepRepresentation().Get().ToOCC() }), aVolume, 1e-6 * aVolume) << aCase.Name;
        }
    }
}

// A styled body is coloured, a layer with LayerOn unknown is hidden, and an
// item no driver converts is logged and left out.
TEST (IFC_Reader, ColoursLayersAndFailedItems)
{
    const std::string aText = IFCRT::WithWallItems ("#500=IFCSTYLEDITEM(#82,(#501),$);\n"
                                                    "#501=IFCPRESENTATIONSTYLEASSIGNMENT((#502));\n"
                                                    "#502=IFCSURFACESTYLE($,.BOTH.,(#503));\n"
                                                    "#503=IFCSURFACESTYLERENDERING(#504,0.,$,$,$,$,$,$,.NOTDEFINED.);\n"
                                                    "#504=IFCCOLOURRGB($,1.,0.,0.);\n"
                                                    "#510=IFCPRESENTATIONLAYERWITHSTYLE('Hidden',$,(#82),$,.U.,.F.,.F.,());\n"
                                                    "#520=IFCEXTRUDEDAREASOLID(#83,#21,#86,0.);\n",
                                                    "#82,#520");
    const IFCRT::TempFile  aFile (aText);
    velto::IFC_Reader      aReader;
    velto::ModelData_Model aModel;
    VeltoTest::LogCapture  aLog;
    ASSERT_TRUE (IFCRT::Read (aReader, aModel, aFile.Path(), false));
    EXPECT_EQ (aLog.Count ("Failed to convert representation item"), 1u) << aLog.All();

    std::map<std::string, bool> aVisible;
    for (velto::ModelData_Model::LayerIterator anIt (aModel); anIt.HasNext();) {
        const velto::ModelData_Layer& aLayer = anIt.Next();
        aVisible[IFCRT::Utf8 (aLayer.Name())] = aLayer.IsVisible();
    }
    EXPECT_EQ (aVisible, (std::map<std::string, bool> { { "Hidden", false }, { "Walls", true } }));

    const std::vector<velto::ModelData_Part> aParts = IFCRT::Parts (aModel);
    ASSERT_EQ (aParts.size(), 1u);
    const velto::ModelData_BRepRepresentation aRep = aParts.front().BRepRepresentation();
    ASSERT_FALSE (aRep.IsNull());
    size_t aSolids = 0, aRed = 0;
    for (TopExp_Explorer anExp (aRep.Get().ToOCC(), TopAbs_SOLID); anExp.More(); anExp.Next()) {
        ++aSolids;
        velto::ModelData_Color aColor;
        if (aRep.Appearance (anExp.Current()).ToColor (aColor) && aColor.R() == 1.f && aColor.G() == 0.f && aColor.B() == 0.f) {
            ++aRed;
        }
    }
    EXPECT_EQ (aSolids, 1u);
    EXPECT_EQ (aRed, 1u);
}

// With concurrency off a body is healed by the kernel's repair alone, with
// it on partly by the parallel passes beforehand: both give every body the
// same counts, volume, area and tolerances. The parallel raise of edge
// tolerances on planes once went up to 5e-5 above the kernel's.
TEST (IFC_Reader, HealingGivesTheSameBodiesWithConcurrencyOffAndOn)
{
    const std::string aPath = VeltoTest::DataPath ("ifc/AC14-FZK-Haus.ifc");
    VELTO_REQUIRE_DATA (aPath);
    EXPECT_EQ (VeltoTest::ConcurrencyDifferences<velto::IFC_Reader> (aPath), "");
}

// Colours reach the faces of bodies the openings cut and of bodies nothing
// replaces (no cut, built sound, not healed), on a thread or on several: a
// styled swept wall with and without its opening, and a faceted box with
// one styled face and another styled box in the same representation.
TEST (IFC_Reader, ColoursOfCutAndUncutBodies)
{
    const std::string aStyle = "#501=IFCPRESENTATIONSTYLEASSIGNMENT((#502));\n"
                               "#502=IFCSURFACESTYLE($,.BOTH.,(#503));\n"
                               "#503=IFCSURFACESTYLERENDERING(#504,0.,$,$,$,$,$,$,.NOTDEFINED.);\n"
                               "#504=IFCCOLOURRGB($,1.,0.,0.);\n";
    int              aNext = 1000;
    std::vector<int> aFaces, anOtherFaces;
    std::string      aBoxes = IFCRT::BoxFaces (aNext, gp_XYZ (0., 0., 0.), gp_XYZ (40., 40., 950.), aFaces);
    aBoxes += IFCRT::BoxFaces (aNext, gp_XYZ (100., 0., 0.), gp_XYZ (140., 40., 950.), anOtherFaces);
    auto aShell = [] (int theNumber, const std::vector<int>& theFaces) {
        std::string aText = "#" + std::to_string (theNumber) + "=IFCCLOSEDSHELL((";
        for (size_t i = 0; i < theFaces.size(); ++i) {
            aText += (i ? ",#" : "#") + std::to_string (theFaces[i]);
        }
        return aText + "));\n";
    };
    aBoxes += aShell (900, aFaces) + aShell (910, anOtherFaces)
            + "#901=IFCFACETEDBREP(#900);\n#911=IFCFACETEDBREP(#910);\n"
              "#500=IFCSTYLEDITEM(#" + std::to_string (aFaces.front()) + ",(#501),$);\n"
              "#505=IFCSTYLEDITEM(#911,(#501),$);\n";
    const std::string anOpening = "#120=IFCRELVOIDSELEMENT('g8',$,$,$,#70,#100);\n";
    auto aWithoutOpening = [&anOpening] (std::string theText) {
        theText.erase (theText.find (anOpening), anOpening.size());
        return theText;
    };
    struct Case
    {
        const char* Name;
        std::string Text;
        size_t      Faces; //!< of the part
        size_t      Red;   //!< faces
    };
    const Case aCases[] = {
        { "cut wall", IFCRT::WithWallItems ("#500=IFCSTYLEDITEM(#82,(#501),$);\n" + aStyle, "#82"), 10, 10 },
        { "uncut wall", aWithoutOpening (IFCRT::WithWallItems ("#500=IFCSTYLEDITEM(#82,(#501),$);\n" + aStyle, "#82")), 6, 6 },
        { "uncut boxes", aWithoutOpening (IFCRT::WithWallItems (aBoxes + aStyle, "#901,#911", "Brep")), 12, 7 },
    };
    for (const Case& aCase : aCases) {
        for (const bool isConcurrent : { false, true }) {
            const IFCRT::TempFile  aFile (aCase.Text);
            velto::IFC_Reader      aReader;
            aReader.Parameters().Impl()->myConcurrency = isConcurrent;
            velto::ModelData_Model aModel;
            ASSERT_TRUE (IFCRT::Read (aReader, aModel, aFile.Path(), false)) << aCase.Name;
            const std::vector<velto::ModelData_Part> aParts = IFCRT::Parts (aModel);
            ASSERT_EQ (aParts.size(), 1u) << aCase.Name;
            const velto::ModelData_BRepRepresentation aRep = aParts.front().BRepRepresentation();
            ASSERT_FALSE (aRep.IsNull()) << aCase.Name;
            // A colour of a solid holds for its faces.
            auto isRed = [&aRep] (const TopoDS_Shape& theShape) {
                velto::ModelData_Color aColor;
                return aRep.Appearance (theShape).ToColor (aColor) && aColor.R() == 1.f && aColor.G() == 0.f && aColor.B() == 0.f;
            };
            size_t aFaceCount = 0, aRed = 0;
            for (TopExp_Explorer aSolid (aRep.Get().ToOCC(), TopAbs_SOLID); aSolid.More(); aSolid.Next()) {
                const bool isRedSolid = isRed (aSolid.Current());
                for (TopExp_Explorer aFace (aSolid.Current(), TopAbs_FACE); aFace.More(); aFace.Next()) {
                    ++aFaceCount;
                    aRed += isRedSolid || isRed (aFace.Current()) ? 1 : 0;
                }
            }
            EXPECT_EQ (aFaceCount, aCase.Faces) << aCase.Name << (isConcurrent ? ", concurrent" : "");
            EXPECT_EQ (aRed, aCase.Red) << aCase.Name << (isConcurrent ? ", concurrent" : "");
        }
    }
}
