// Writing and reading a large indexed face set as X3D XML: the mapper's own
// work (field printing into the DOM, field parsing out of it) against the
// kernel's DOM serialisation and parsing of the same text.
//
// Usage: bench_X3DXml_Bench [triangles]   (default 1000000)

#include <X3DBase_Document.hxx>
#include <X3DBase_MFInt32.hxx>
#include <X3DBase_MFVec3d.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>
#include <X3DXml_Persistent.hxx>
#include <X3DXml_RMapper.hxx>
#include <X3DXml_WMapper.hxx>

#include <LDOMParser.hxx>
#include <LDOM_Document.hxx>
#include <LDOM_XmlWriter.hxx>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

// Seconds since theStart as a floating-point number. The steady clock is never set back, so a
// difference between two readings cannot turn negative in the middle of a run.
double X3DXmlBench_Seconds (std::chrono::steady_clock::time_point theStart)
{
    return std::chrono::duration<double> (std::chrono::steady_clock::now() - theStart).count();
}

} // namespace

int main (int argc, char** argv)
{
    using namespace velto;
    using namespace velto::internal;
    const int aTriangles = argc > 1 ? std::atoi (argv[1]) : 1000000;
    // A square grid of aSide by aSide cells with two triangles each, rounded up so that the mesh
    // is not smaller than asked for. For 1000000 the root is 707.1, aSide becomes 708, and the
    // mesh holds 1002528 triangles over 709 * 709 = 502681 points.
    const int aSide      = static_cast<int> (std::sqrt (aTriangles / 2.0)) + 1;

    opencascade::handle<X3DGeometry3D_IndexedFaceSet> aFaces = new X3DGeometry3D_IndexedFaceSet();
    opencascade::handle<X3DBase_MFVec3d> aPoints = new X3DBase_MFVec3d();
    opencascade::handle<X3DBase_MFInt32> anIndices = new X3DBase_MFInt32();
    for (int i = 0; i <= aSide; ++i) {
        for (int j = 0; j <= aSide; ++j) {
            aPoints->push_back (ModelData_Point (i * 1.25, j * 0.75, std::sin (i * 0.01) * 100.0));
        }
    }
    for (int i = 0; i < aSide; ++i) {
        for (int j = 0; j < aSide; ++j) {
            // Points were pushed row by row with aSide + 1 points in a row, so b is the neighbour
            // of a in the next row. With aSide 708, cell (1, 0) gives a = 709 and b = 1418.
            const int a = i * (aSide + 1) + j;
            const int b = a + aSide + 1;
            // Both triangles share the edge from b to a + 1 and turn the same way. The list holds
            // bare triples without separators, which is why the count printed at the end is its
            // size divided by 3.
            for (int v : { a, b, a + 1, a + 1, b, b + 1 }) {
                anIndices->push_back (v);
            }
        }
    }
    aFaces->SetCoord (aPoints);
    aFaces->SetCoordIndex (anIndices);

    // Best times of the four stages in the order they run: mapper into DOM, DOM to text, text to
    // DOM, mapper from DOM. The start value is larger than a real run takes, so the first run
    // replaces it.
    double aBest[4] = { 1e9, 1e9, 1e9, 1e9 };
    size_t aBytes   = 0;
    for (int aRun = 0; aRun < 3; ++aRun) {
        auto aStart = std::chrono::steady_clock::now();
        LDOM_Document aDocument = LDOM_Document::createDocument (LDOMString ("root"));
        opencascade::handle<X3DXml_WMapper> aWriter = new X3DXml_WMapper();
        aWriter->Init (aDocument);
        X3DXml_Persistent anOut (aDocument.getDocumentElement());
        aWriter->Paste (aFaces, anOut);
        aBest[0] = std::min (aBest[0], X3DXmlBench_Seconds (aStart));

        aStart = std::chrono::steady_clock::now();
        std::ostringstream aStream;
        LDOM_XmlWriter ("UTF-8").Write (aStream, aDocument);
        const std::string aText = aStream.str();
        aBest[1] = std::min (aBest[1], X3DXmlBench_Seconds (aStart));
        aBytes = aText.size();

        aStart = std::chrono::steady_clock::now();
        std::istringstream anInput (aText);
        LDOMParser aParser;
        // LDOMParser::parse returns true on an error, so this branch is the failure path.
        if (aParser.parse (anInput)) {
            std::fprintf (stderr, "the written text does not parse\n");
            return 1;
        }
        const LDOM_Document aRead = aParser.getDocument();
        aBest[2] = std::min (aBest[2], X3DXmlBench_Seconds (aStart));

        aStart = std::chrono::steady_clock::now();
        opencascade::handle<X3DXml_RMapper> aReader = new X3DXml_RMapper();
        aReader->Init (nullptr);
        opencascade::handle<X3DCore_X3DNode> aNode;
        aReader->Paste (aRead.getDocumentElement().GetChildByTagName (LDOMString ("IndexedFaceSet")), aNode);
        aBest[3] = std::min (aBest[3], X3DXmlBench_Seconds (aStart));
        // DownCast yields a null handle for a node of another type, and the null test comes first
        // so that the size tests never use it. The comparison covers the counts of indices and
        // points, not their values, and lies outside the timed span.
        const auto aBack = opencascade::handle<X3DGeometry3D_IndexedFaceSet>::DownCast (aNode);
        if (aBack.IsNull() || aBack->CoordIndex()->size() != anIndices->size() || aBack->Coord()->size() != aPoints->size()) {
            std::fprintf (stderr, "the face set did not come back whole\n");
            return 1;
        }
    }
    // Decimal megabytes of the XML text. All four rates divide this one size by their stage's
    // time, so they can be compared directly.
    const double aMB = aBytes / 1e6;
    std::printf ("%d triangles, %d points, %.1f MB of XML (best of 3)\n", int (anIndices->size() / 3), int (aPoints->size()), aMB);
    std::printf ("  write: mapper into DOM  %7.3f s  %7.1f MB/s\n", aBest[0], aMB / aBest[0]);
    std::printf ("         DOM to text      %7.3f s  %7.1f MB/s\n", aBest[1], aMB / aBest[1]);
    std::printf ("  read:  text to DOM      %7.3f s  %7.1f MB/s\n", aBest[2], aMB / aBest[2]);
    std::printf ("         mapper from DOM  %7.3f s  %7.1f MB/s\n", aBest[3], aMB / aBest[3]);
    // A ratio above 1 means that the mapper takes longer than the kernel's DOM step in the same
    // direction.
    std::printf ("  mapper / DOM time: write %.2f, read %.2f\n", aBest[0] / aBest[1], aBest[3] / aBest[2]);
    return 0;
}
