// A text STL facet that does not parse, through tornavellconv: that facet
// is left out with an ERROR naming it, the other facets of its solid and
// the solids after it are kept (status 3). The files are crafted cases of
// ../shared/cases/stl; the STL written is read back by OCCT's RWStl.

#include <TornavellTest.hxx>

#include <Poly_Triangulation.hxx>
#include <RWStl.hxx>

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST (MeshBridge_DamagedStlTest, FacetThatDoesNotParseIsLeftOutAlone)
{
    const struct
    {
        const char* myCase;
        int         myTriangles;
        const char* myError;
    } aCases[] = {
        // solid a: 2 facets; solid b: 3, its second of 2 vertices.
        { "s15_second_solid_one_facet_of_2_vertices.stl", 4,
          "  ERROR: STL: solid 2 'b' (ASCII): a facet that does not parse is left out: \"endloop\" stands where \"vertex\" is expected (in facet 2, "
          "reading stopped at byte 404;" },
        // The first of 2 facets holds 2 vertices.
        { "s08_two_vertices.stl", 1,
          "  ERROR: STL: solid 1 'x' (ASCII): a facet that does not parse is left out: \"endloop\" stands where \"vertex\" is expected (in facet 1, " },
    };
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    for (const auto& aCase : aCases) {
        SCOPED_TRACE (aCase.myCase);
        const QString anInput = TornavellTest::DataPath (QStringLiteral ("../cases/stl/") + QLatin1String (aCase.myCase));
        const TornavellTest::Result aRun     = TornavellTest::Convert (aUser.Environment(), aDir.path(), anInput, QStringLiteral ("out.stl"));
        const std::string           aConsole = (aRun.myOut + aRun.myErr).toStdString();
        EXPECT_EQ (aRun.myStatus, 3) << aConsole;
        EXPECT_EQ (aRun.myErr.count (QLatin1String (aCase.myError)), 1) << aConsole;
        EXPECT_TRUE (aRun.myErr.contains (QStringLiteral ("other facet(s) are kept\n"))) << aConsole;
        EXPECT_FALSE (aRun.myErr.contains (QStringLiteral ("WARNING"))) << aConsole;
        const Handle (Poly_Triangulation) aMesh = RWStl::ReadFile ((aDir.path() + QStringLiteral ("/out.stl")).toLocal8Bit().constData());
        ASSERT_FALSE (aMesh.IsNull()) << aConsole;
        EXPECT_EQ (aMesh->NbTriangles(), aCase.myTriangles) << aConsole;
    }
}
