// Colours and textures of a Collada mesh through tornavellconv: the bound
// material gives the polygons' colour, vertex colours win over it where they
// give one (a white corner, what an unpainted colour layer holds, shows the
// material), and the OBJ and STEP writers keep each polygon's colour; a
// texture whose image is missing is told, and the outputs name texture files
// from their own folders (copied beside them with VELTO_WRITE_TEXTURES=1).
// Judged by assimp (the OBJ, FBX and Collada outputs) and OCCT (the STEP
// file's colours).

#include <FBXAssimp.hxx>
#include <TornavellTest.hxx>
#include <TornavellTest_Colours.hxx>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <assimp/Importer.hpp>
#include <assimp/material.h>
#include <assimp/scene.h>

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

//! Two triangles bound to the material "gray" (diffuse 0.64) whose corners
//! have the colours theFirst and theSecond (three numbers each), as Blender
//! writes a mesh with a colour layer; with theFirst "0.8 0.8 0.8" and
//! theSecond "1 0 0", the crafted case dae/vc_gr.dae. theIsShared: the
//! second triangle has two corners at the first's (a square of two).
QByteArray FBXBridge_LookTest_TwoTriangles (const QString& theFirst, const QString& theSecond, bool theIsShared = false)
{
    const QString aPoints = theIsShared ? QStringLiteral ("0 0 0 1 0 0 0 1 0 1 0 0 1 1 0 0 1 0") : QStringLiteral ("0 0 0 1 0 0 0 1 0 2 0 0 3 0 0 2 1 0");
    const QString aColours = QStringLiteral ("%1 %1 %1 %2 %2 %2").arg (theFirst, theSecond);
    return QStringLiteral (
               "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
               "<COLLADA xmlns=\"http://www.collada.org/2005/11/COLLADASchema\" version=\"1.4.1\">\n"
               "<asset><unit name=\"meter\" meter=\"1\"/><up_axis>Z_UP</up_axis></asset>\n"
               "<library_effects><effect id=\"e\"><profile_COMMON><technique sid=\"common\"><phong><diffuse><color sid=\"diffuse\">"
               "0.64 0.64 0.64 1</color></diffuse></phong></technique></profile_COMMON></effect></library_effects>\n"
               "<library_materials><material id=\"m\" name=\"gray\"><instance_effect url=\"#e\"/></material></library_materials>\n"
               "<library_geometries><geometry id=\"g\" name=\"g\"><mesh>\n"
               "<source id=\"p\"><float_array id=\"pa\" count=\"18\">%2</float_array><technique_common>"
               "<accessor source=\"#pa\" count=\"6\" stride=\"3\"><param name=\"X\" type=\"float\"/><param name=\"Y\" type=\"float\"/>"
               "<param name=\"Z\" type=\"float\"/></accessor></technique_common></source>\n"
               "<source id=\"c\"><float_array id=\"ca\" count=\"18\">%1</float_array><technique_common>"
               "<accessor source=\"#ca\" count=\"6\" stride=\"3\"><param name=\"R\" type=\"float\"/><param name=\"G\" type=\"float\"/>"
               "<param name=\"B\" type=\"float\"/></accessor></technique_common></source>\n"
               "<vertices id=\"v\"><input semantic=\"POSITION\" source=\"#p\"/></vertices>\n"
               "<triangles count=\"2\" material=\"m\"><input semantic=\"VERTEX\" source=\"#v\" offset=\"0\"/>"
               "<input semantic=\"COLOR\" source=\"#c\" offset=\"1\" set=\"0\"/><p>0 0 1 1 2 2 3 3 4 4 5 5</p></triangles>\n"
               "</mesh></geometry></library_geometries>\n"
               "<library_visual_scenes><visual_scene id=\"s\"><node id=\"n\" name=\"n\"><instance_geometry url=\"#g\"><bind_material>"
               "<technique_common><instance_material symbol=\"m\" target=\"#m\"/></technique_common></bind_material></instance_geometry>"
               "</node></visual_scene></library_visual_scenes>\n"
               "<scene><instance_visual_scene url=\"#s\"/></scene>\n</COLLADA>\n")
        .arg (aColours, aPoints)
        .toUtf8();
}

//! The diffuse colours assimp reads for the meshes of an OBJ, in thousandths.
std::set<std::vector<long> > FBXBridge_LookTest_ObjColours (const QString& thePath)
{
    std::set<std::vector<long> > aColours;
    for (const std::vector<double>& aColour : FBXAssimp::Read (thePath.toStdString()).myDiffuse) {
        aColours.insert ({ std::lround (1000 * aColour[0]), std::lround (1000 * aColour[1]), std::lround (1000 * aColour[2]) });
    }
    return aColours;
}

//! One triangle with texture coordinates whose material "wood" has the
//! image theImage as its diffuse texture.
QByteArray FBXBridge_LookTest_Textured (const QString& theImage)
{
    return QStringLiteral (
               "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
               "<COLLADA xmlns=\"http://www.collada.org/2005/11/COLLADASchema\" version=\"1.4.1\">\n"
               "<asset><unit name=\"meter\" meter=\"1\"/><up_axis>Z_UP</up_axis></asset>\n"
               "<library_images><image id=\"img\"><init_from>%1</init_from></image></library_images>\n"
               "<library_effects><effect id=\"e\"><profile_COMMON>"
               "<newparam sid=\"surf\"><surface type=\"2D\"><init_from>img</init_from></surface></newparam>"
               "<newparam sid=\"samp\"><sampler2D><source>surf</source></sampler2D></newparam>"
               "<technique sid=\"common\"><lambert><diffuse><texture texture=\"samp\" texcoord=\"UV\"/></diffuse></lambert></technique>"
               "</profile_COMMON></effect></library_effects>\n"
               "<library_materials><material id=\"m\" name=\"wood\"><instance_effect url=\"#e\"/></material></library_materials>\n"
               "<library_geometries><geometry id=\"g\" name=\"g\"><mesh>\n"
               "<source id=\"p\"><float_array id=\"pa\" count=\"9\">0 0 0 1 0 0 0 1 0</float_array><technique_common>"
               "<accessor source=\"#pa\" count=\"3\" stride=\"3\"><param name=\"X\" type=\"float\"/><param name=\"Y\" type=\"float\"/>"
               "<param name=\"Z\" type=\"float\"/></accessor></technique_common></source>\n"
               "<source id=\"t\"><float_array id=\"ta\" count=\"6\">0 0 1 0 0 1</float_array><technique_common>"
               "<accessor source=\"#ta\" count=\"3\" stride=\"2\"><param name=\"S\" type=\"float\"/><param name=\"T\" type=\"float\"/>"
               "</accessor></technique_common></source>\n"
               "<vertices id=\"v\"><input semantic=\"POSITION\" source=\"#p\"/></vertices>\n"
               "<triangles count=\"1\" material=\"m\"><input semantic=\"VERTEX\" source=\"#v\" offset=\"0\"/>"
               "<input semantic=\"TEXCOORD\" source=\"#t\" offset=\"1\" set=\"0\"/><p>0 0 1 1 2 2</p></triangles>\n"
               "</mesh></geometry></library_geometries>\n"
               "<library_visual_scenes><visual_scene id=\"s\"><node id=\"n\" name=\"n\"><instance_geometry url=\"#g\"><bind_material>"
               "<technique_common><instance_material symbol=\"m\" target=\"#m\"><bind_vertex_input semantic=\"UV\" input_semantic=\"TEXCOORD\" "
               "input_set=\"0\"/></instance_material></technique_common></bind_material></instance_geometry>"
               "</node></visual_scene></library_visual_scenes>\n"
               "<scene><instance_visual_scene url=\"#s\"/></scene>\n</COLLADA>\n")
        .arg (theImage)
        .toUtf8();
}

//! The diffuse texture files assimp reads in thePath, each as the file it
//! names from the file's folder (empty when none could be read).
std::set<QString> FBXBridge_LookTest_DiffuseFiles (const QString& thePath)
{
    Assimp::Importer anImporter;
    const aiScene*   aScene = anImporter.ReadFile (thePath.toStdString(), 0);
    std::set<QString> aFiles;
    for (unsigned m = 0; aScene && m < aScene->mNumMaterials; ++m) {
        aiString aName;
        if (aScene->mMaterials[m]->GetTexture (aiTextureType_DIFFUSE, 0, &aName) == AI_SUCCESS) {
            aFiles.insert (QDir::cleanPath (QFileInfo (thePath).absolutePath() + QLatin1Char ('/') + QString::fromUtf8 (aName.C_Str())));
        }
    }
    return aFiles;
}

} // namespace

// A texture whose image file is not beside the Collada file was left out
// with no word; it is told, by its file. One that is there is read as
// before, and then the OBJ (with textures written) names it.
TEST (FBXBridge_LookTest, ColladaTextureWhoseImageIsMissingIsTold)
{
    TornavellTest::User aUser;
    for (const bool isThere : { false, true }) {
        SCOPED_TRACE (isThere ? "image there" : "image missing");
        QTemporaryDir aDir;
        const QString anInput = aDir.filePath (QStringLiteral ("in.dae"));
        ASSERT_TRUE (TornavellTest::WriteBytes (anInput, FBXBridge_LookTest_Textured (QStringLiteral ("grain.png"))));
        if (isThere) {
            ASSERT_TRUE (TornavellTest::WriteBytes (aDir.filePath (QStringLiteral ("grain.png")), "an image"));
        }
        QProcessEnvironment anEnv = aUser.Environment();
        anEnv.insert (QStringLiteral ("VELTO_WRITE_TEXTURES"), QStringLiteral ("1"));
        const TornavellTest::Result aResult =
            TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                { QStringLiteral ("-i"), anInput, QStringLiteral ("-e"), QStringLiteral ("out.obj") }, anEnv, aDir.path());
        const std::string aText = (aResult.myOut + aResult.myErr).toStdString();
        ASSERT_EQ (aResult.myStatus, 0) << aText;
        const QString aWarning =
            QStringLiteral ("  WARNING: Collada: 1 texture is left out, its file not found beside the file read (the first: \"grain.png\")\n");
        EXPECT_EQ (aResult.myErr.contains (aWarning), !isThere) << aText;
        const std::set<QString> aFiles = FBXBridge_LookTest_DiffuseFiles (aDir.filePath (QStringLiteral ("out.obj")));
        EXPECT_EQ (aFiles, isThere ? std::set<QString> { aDir.filePath (QStringLiteral ("grain.png")) } : std::set<QString>()) << aText;
    }
}

// A model whose texture lies beside its file, written to another folder,
// named the texture by the path the run was given ("tx/grain.png" in the
// OBJ's library, "grain.png" in FBX and Collada): from the output's folder
// no file. Each output now names it by its path from its own folder, and
// with VELTO_WRITE_TEXTURES=1 copies it beside itself; assimp, reading each
// output, finds the image's bytes. Inputs: a Collada file and an OBJ whose
// library says "map_Kd grain.png".
TEST (FBXBridge_LookTest, TexturesAreNamedFromTheOutputsFolder)
{
    const QByteArray THE_IMAGE = "\x89PNG\r\n\x1a\n the image's bytes"; // what a PNG starts with
    const struct
    {
        const char* myInput;
        QByteArray  myText;
    } THE_INPUTS[] = {
        { "in.dae", FBXBridge_LookTest_Textured (QStringLiteral ("grain.png")) },
        { "in.obj", "mtllib in.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 0 1\nusemtl wood\nf 1/1 2/2 3/3\n" },
    };
    TornavellTest::User aUser;
    for (const auto& anInput : THE_INPUTS) {
        for (const bool isCopied : { false, true }) {
            SCOPED_TRACE (std::string (anInput.myInput) + (isCopied ? " copied" : " named"));
            QTemporaryDir aDir;
            ASSERT_TRUE (QDir (aDir.path()).mkpath (QStringLiteral ("tx")) && QDir (aDir.path()).mkpath (QStringLiteral ("out")));
            ASSERT_TRUE (TornavellTest::WriteBytes (aDir.filePath (QStringLiteral ("tx/grain.png")), THE_IMAGE));
            ASSERT_TRUE (TornavellTest::WriteBytes (aDir.filePath (QStringLiteral ("tx/in.mtl")), "newmtl wood\nKd 1 1 1\nmap_Kd grain.png\n"));
            const QString anInputPath = QStringLiteral ("tx/") + QString::fromLatin1 (anInput.myInput);
            ASSERT_TRUE (TornavellTest::WriteBytes (aDir.filePath (anInputPath), anInput.myText));
            QProcessEnvironment anEnv = aUser.Environment();
            if (isCopied) {
                anEnv.insert (QStringLiteral ("VELTO_WRITE_TEXTURES"), QStringLiteral ("1"));
            }
            // The OBJ writer writes textures with the setting alone.
            QStringList anOutputs { QStringLiteral ("out/a.fbx"), QStringLiteral ("out/a.dae") };
            if (isCopied) {
                anOutputs << QStringLiteral ("out/a.obj");
            }
            const TornavellTest::Result aResult =
                TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                    QStringList { QStringLiteral ("-i"), anInputPath, QStringLiteral ("-e") } + anOutputs, anEnv, aDir.path());
            const std::string aText = (aResult.myOut + aResult.myErr).toStdString();
            ASSERT_EQ (aResult.myStatus, 0) << aText;
            EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("texture"))) << aText;
            const QString anImage = aDir.filePath (isCopied ? QStringLiteral ("out/grain.png") : QStringLiteral ("tx/grain.png"));
            for (const QString& anOutput : anOutputs) {
                SCOPED_TRACE (anOutput.toStdString());
                EXPECT_EQ (FBXBridge_LookTest_DiffuseFiles (aDir.filePath (anOutput)), std::set<QString> { anImage }) << aText;
            }
            EXPECT_EQ (TornavellTest::ReadBytes (anImage), THE_IMAGE);
            // The source stays as it was, and nothing else is copied.
            EXPECT_EQ (TornavellTest::ReadBytes (aDir.filePath (QStringLiteral ("tx/grain.png"))), THE_IMAGE);
            EXPECT_EQ (QFileInfo::exists (aDir.filePath (QStringLiteral ("out/grain.png"))), isCopied);
        }
    }
}

// link_1.dae of kuka_experimental (Blender 2.74) binds "gray-material",
// diffuse 0.64, and holds a colour layer of white corners (link_2, 6 and 7:
// the materials' colours divided by their intensity 0.8): the model came out
// in the layer's colours. Grey corners and those of the material's hue,
// brighter or darker, now show the bound material, and corners of another
// hue (the red triangle of the crafted case dae/vc_gr.dae) win over it, told,
// each triangle
// keeping its colour in the OBJ (a material each) and in the STEP file (a
// style each), where a single colour was written before. A corner keeps its
// own colour where another of another colour lies at its place (the
// importer's joining of vertices gave it its neighbour's).
TEST (FBXBridge_LookTest, ColladaVertexColoursAndTheBoundMaterial)
{
    const char* const THE_RED_TOLD =
        "  WARNING: Collada: mesh \"g\": 1 of 2 polygon(s) take the colour of their vertex colours over the bound material \"gray\"\n";
    const struct
    {
        const char*                  myFirst;
        const char*                  mySecond;
        bool                         myIsShared;
        std::set<std::vector<long> > myObj;  // assimp: diffuse of the OBJ's materials
        std::set<std::string>        myStep; // OCCT: the STEP file's colours
        const char*                  myWarning;
    } THE_CASES[] = {
        { "1 1 1", "1 1 1", false, { { 640, 640, 640 } }, { "163,163,163" }, nullptr },
        { "0.8 0.8 0.8", "0.5 0.5 0.5", false, { { 640, 640, 640 } }, { "163,163,163" }, nullptr },
        { "0 0 0", "0.32 0.32 0.32", false, { { 640, 640, 640 } }, { "163,163,163" }, nullptr },
        { "0.8 0.8 0.8", "1 0 0", false, { { 640, 640, 640 }, { 1000, 0, 0 } }, { "163,163,163", "255,0,0" }, THE_RED_TOLD },
        { "1 1 1", "1 0 0", true, { { 640, 640, 640 }, { 1000, 0, 0 } }, { "163,163,163", "255,0,0" }, THE_RED_TOLD },
        { "0 0 1", "1 0 0", false, { { 0, 0, 1000 }, { 1000, 0, 0 } }, { "0,0,255", "255,0,0" },
          "  WARNING: Collada: mesh \"g\": 2 of 2 polygon(s) take the colour of their vertex colours over the bound material \"gray\"\n" },
    };
    TornavellTest::User aUser;
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (std::string (aCase.myFirst) + " / " + aCase.mySecond + (aCase.myIsShared ? " sharing corners" : ""));
        QTemporaryDir aDir;
        const QString anInput = aDir.filePath (QStringLiteral ("in.dae"));
        ASSERT_TRUE (TornavellTest::WriteBytes (
            anInput, FBXBridge_LookTest_TwoTriangles (QString::fromLatin1 (aCase.myFirst), QString::fromLatin1 (aCase.mySecond), aCase.myIsShared)));
        const TornavellTest::Result aResult = TornavellTest::Run (
            TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
            { QStringLiteral ("-i"), anInput, QStringLiteral ("-e"), QStringLiteral ("out.obj"), QStringLiteral ("out.stp") }, aUser.Environment(),
            aDir.path());
        const std::string aText = (aResult.myOut + aResult.myErr).toStdString();
        ASSERT_EQ (aResult.myStatus, 0) << aText;
        if (aCase.myWarning) {
            EXPECT_TRUE (aResult.myErr.contains (QString::fromLatin1 (aCase.myWarning))) << aText;
        } else {
            EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("bound material"))) << aText;
        }
        EXPECT_EQ (FBXBridge_LookTest_ObjColours (aDir.filePath (QStringLiteral ("out.obj"))), aCase.myObj) << aText;
        std::set<std::string> aColours;
        ASSERT_TRUE (TornavellTest::StepColours (aDir.filePath (QStringLiteral ("out.stp")).toStdString(), aColours)) << aText;
        EXPECT_EQ (aColours, aCase.myStep) << aText;
    }
}

// A material keeps the name its source gave it in the Collada, FBX and glTF
// outputs: pycollada reads the Collada's material names, assimp those the
// FBX's and the GLB's meshes use (each wrote nameless materials; a Collada source's names
// were not read).
TEST (FBXBridge_LookTest, MaterialNamesReachColladaFbxAndGltf)
{
    const struct
    {
        const char* myInput;
        QByteArray  myBytes;
        const char* myName;
    } THE_CASES[] = {
        { "in.obj", "mtllib in.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nusemtl RedPaint\nf 1 2 3\n", "RedPaint" },
        { "in.dae", FBXBridge_LookTest_TwoTriangles (QStringLiteral ("1 1 1"), QStringLiteral ("1 1 1")), "gray" },
    };
    TornavellTest::User aUser;
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myInput);
        QTemporaryDir aDir;
        const QString anInput = aDir.filePath (QLatin1String (aCase.myInput));
        ASSERT_TRUE (TornavellTest::WriteBytes (anInput, aCase.myBytes));
        ASSERT_TRUE (TornavellTest::WriteBytes (aDir.filePath (QStringLiteral ("in.mtl")), "newmtl RedPaint\nKd 1 0 0\n"));
        const TornavellTest::Result aResult = TornavellTest::Run (
            TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
            { QStringLiteral ("-i"), anInput, QStringLiteral ("-e"), QStringLiteral ("out.dae"), QStringLiteral ("out.fbx"), QStringLiteral ("out.glb") },
            aUser.Environment(), aDir.path());
        const std::string aText = (aResult.myOut + aResult.myErr).toStdString();
        ASSERT_EQ (aResult.myStatus, 0) << aText;

        const TornavellTest::Result aCollada = TornavellTest::Run (
            QStringLiteral ("/usr/bin/python3"),
            { QStringLiteral ("-c"), QStringLiteral ("import collada, sys\nprint(' '.join(sorted(m.name for m in collada.Collada(sys.argv[1]).materials)))"),
              aDir.filePath (QStringLiteral ("out.dae")) },
            QProcessEnvironment::systemEnvironment());
        EXPECT_EQ (aCollada.myOut.trimmed(), QLatin1String (aCase.myName)) << aCollada.myErr.toStdString();

        for (const char* anOutput : { "out.fbx", "out.glb" }) {
            SCOPED_TRACE (anOutput);
            Assimp::Importer anImporter;
            const aiScene*   aScene = anImporter.ReadFile (aDir.filePath (QLatin1String (anOutput)).toStdString(), 0);
            ASSERT_TRUE (aScene) << anImporter.GetErrorString();
            std::set<std::string> aNames;
            for (unsigned m = 0; m < aScene->mNumMeshes; ++m) {
                aNames.insert (aScene->mMaterials[aScene->mMeshes[m]->mMaterialIndex]->GetName().C_Str());
            }
            EXPECT_EQ (aNames, std::set<std::string> { aCase.myName });
        }
    }
}
