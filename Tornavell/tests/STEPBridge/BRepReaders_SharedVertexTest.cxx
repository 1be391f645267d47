// A corner of five edges whose vertex each edge holds a copy of: the SAT
// prism with the point of that vertex beyond any model's size (the point is
// skipped, and each edge ends on a vertex of its own at its curve's end),
// and the prism written to STEP with that corner given one vertex per edge.
// Healing joins the copies into one vertex, as the undamaged file shares
// it: the converter writes the same bytes and console in every run, and the
// kernel reads the undamaged prism's solid. Faces healed side by side had
// joined some of the copies and left one or four behind on some runs.

#include <BRepWriters_Shapes.hxx>
#include <TornavellTest.hxx>

#include <BRepCheck_Analyzer.hxx>

#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

//! theStep with the vertex that ends the most edges replaced, in each edge,
//! by a vertex of its own on the same point; empty when no vertex ends five
//! edges.
QByteArray BRepReaders_SharedVertexTest_Split (const QByteArray& theStep)
{
    const QString            aText = QString::fromLatin1 (theStep);
    const QRegularExpression anEdge (QStringLiteral ("(EDGE_CURVE\\('[^']*',)(#\\d+),(#\\d+),"));
    QMap<QString, int>       anEnds;
    for (QRegularExpressionMatchIterator anIt = anEdge.globalMatch (aText); anIt.hasNext();) {
        const QRegularExpressionMatch aMatch = anIt.next();
        ++anEnds[aMatch.captured (2)];
        ++anEnds[aMatch.captured (3)];
    }
    QString aCorner;
    for (auto anIt = anEnds.cbegin(); anIt != anEnds.cend(); ++anIt) {
        if (anIt.value() == 5) {
            aCorner = anIt.key();
        }
    }
    const QRegularExpressionMatch aVertex =
      QRegularExpression (QRegularExpression::escape (aCorner) + QStringLiteral ("=VERTEX_POINT\\('[^']*',(#\\d+)\\);")).match (aText);
    if (aCorner.isEmpty() || !aVertex.hasMatch()) {
        return QByteArray();
    }
    QString aResult, aCopies;
    int     aFrom = 0, aNext = 90000;
    auto    aCopy = [&]() {
        const QString anId = QStringLiteral ("#") + QString::number (++aNext);
        aCopies += QStringLiteral ("\n") + anId + QStringLiteral ("=VERTEX_POINT('',") + aVertex.captured (1) + QStringLiteral (");");
        return anId;
    };
    for (QRegularExpressionMatchIterator anIt = anEdge.globalMatch (aText); anIt.hasNext();) {
        const QRegularExpressionMatch aMatch = anIt.next();
        const QString aStart = aMatch.captured (2) == aCorner ? aCopy() : aMatch.captured (2);
        const QString anEnd  = aMatch.captured (3) == aCorner ? aCopy() : aMatch.captured (3);
        aResult += aText.mid (aFrom, aMatch.capturedStart() - aFrom) + aMatch.captured (1) + aStart + QStringLiteral (",") + anEnd
                 + QStringLiteral (",");
        aFrom = aMatch.capturedEnd();
    }
    aResult += aText.mid (aFrom);
    aResult.replace (aVertex.captured (0), aVertex.captured (0) + aCopies);
    return aResult.toLatin1();
}

int BRepReaders_SharedVertexTest_Vertices (const TopoDS_Shape& theShape)
{
    TopTools_IndexedMapOfShape aVertices;
    TopExp::MapShapes (theShape, TopAbs_VERTEX, aVertices);
    return aVertices.Extent();
}

} // namespace

TEST (BRepReaders_SharedVertexTest, CopiesOfACornerBecomeOneVertexInEveryRun)
{
    const QString aPrism = TornavellTest::DataPath (QStringLiteral ("sat/prism.sat"));
    const QByteArray aText = TornavellTest::ReadBytes (aPrism);
    if (aText.isEmpty()) {
        GTEST_SKIP() << "missing test data sat/prism.sat";
    }
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const TornavellTest::Result aWhole = TornavellTest::Convert (aUser.Environment(), aDir.path(), aPrism, QStringLiteral ("whole.brep"));
    ASSERT_EQ (0, aWhole.myStatus) << aWhole.myErr.toStdString();
    const TopoDS_Shape         aWholeShape = BRepWriters::ReadWithKernel (aDir.path() + QStringLiteral ("/whole.brep"));
    const BRepWriters::Figures anExpected  = BRepWriters::Measure (aWholeShape, BRepWriters::Box::None);
    ASSERT_EQ (1, anExpected.mySolids);
    ASSERT_EQ (0, anExpected.myFreeEdges);
    const TornavellTest::Result aStep = TornavellTest::Convert (aUser.Environment(), aDir.path(), aPrism, QStringLiteral ("prism.stp"));
    ASSERT_EQ (0, aStep.myStatus) << aStep.myErr.toStdString();

    const QByteArray aPoint = "point $-1 -1 $-1 -4.7139395277244951 -1.8595248078233979 0 #";
    ASSERT_EQ (1, aText.count (aPoint));
    const struct
    {
        const char* myName;
        QByteArray  myBytes;
    } THE_CASES[] = {
        { "beyond.sat", QByteArray (aText).replace (aPoint, "point $-1 -1 $-1 1e300 -1.8595248078233979 0 #") },
        { "split.stp", BRepReaders_SharedVertexTest_Split (TornavellTest::ReadBytes (aDir.path() + QStringLiteral ("/prism.stp"))) },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        ASSERT_FALSE (aCase.myBytes.isEmpty());
        QByteArray aFirst;
        QString    aConsole;
        for (int aRun = 0; aRun < 5; ++aRun) {
            const TornavellTest::Result aResult = TornavellTest::ConvertBytes (aUser.Environment(), aDir.path(), QLatin1String (aCase.myName),
                                                                               aCase.myBytes, QStringLiteral ("out.brep"));
            const QByteArray anOut = TornavellTest::ReadBytes (aDir.path() + QStringLiteral ("/out.brep"));
            ASSERT_FALSE (anOut.isEmpty()) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
            if (aRun == 0) {
                aFirst   = anOut;
                aConsole = aResult.myOut + aResult.myErr;
                continue;
            }
            EXPECT_TRUE (anOut == aFirst) << "run " << aRun;
            EXPECT_EQ (aConsole.toStdString(), (aResult.myOut + aResult.myErr).toStdString()) << "run " << aRun;
        }
        const TopoDS_Shape         aShape = BRepWriters::ReadWithKernel (aDir.path() + QStringLiteral ("/out.brep"));
        const BRepWriters::Figures aRead  = BRepWriters::Measure (aShape, BRepWriters::Box::None);
        EXPECT_EQ (BRepReaders_SharedVertexTest_Vertices (aWholeShape), BRepReaders_SharedVertexTest_Vertices (aShape));
        EXPECT_EQ (anExpected.mySolids, aRead.mySolids);
        EXPECT_EQ (anExpected.myFaces, aRead.myFaces);
        EXPECT_EQ (anExpected.myEdges, aRead.myEdges);
        EXPECT_EQ (0, aRead.myFreeEdges);
        EXPECT_TRUE (BRepCheck_Analyzer (aShape).IsValid());
        EXPECT_LE (BRepWriters::Relative (aRead.myVolume, anExpected.myVolume), 1e-9) << aRead.Text() << " / " << anExpected.Text();
    }
}
