// Fuzz target of the VRML 2.0 parser and the two passes the reader runs over
// its scene: any bytes as the text (the header line is a comment to it), read into the node
// tree, its polygon sets made triangles, then every length scaled. The
// size chooses the scale, so that seeds stay plain files. Seeds: the small files of the shared VRML
// test data and the hostile texts of VRML/fuzz/seeds; dictionary:
// VRML/fuzz/vrml.dict.
//
//   build/fuzz/fuzz/fuzz_VRMLParse -max_len=65536 -dict=VRML/fuzz/vrml.dict -max_total_time=600 <corpus folder>

#include <VRMLBase_IndexedGeometryModifier.hxx>
#include <VRMLBase_UnitCoefficientApplier.hxx>
#include <VRMLRM_Parser.hxx>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    namespace vi = velto::internal;
    if (theSize == 0) {
        return 0;
    }
    static const float THE_VRMLParseFuzz_Scales[] = { 1000.f, 1.f, 0.001f, 25.4f, -1.f, 0.f, 1e30f, 3.f };
    const float aScale = THE_VRMLParseFuzz_Scales[theSize % 8];

    // A folder that does not exist: texture urls resolve against it and
    // never reach the working directory.
    vi::VRMLRM_Parser           aParser ("/nonexistent/velto-fuzz/input.wrl");
    vi::VRMLRM_Parser::ViewType aView (reinterpret_cast<const char*> (theData), theSize);
    const vi::VRMLRM_Parser::RootType aRoot = aParser.Parse (aView);
    if (aRoot.IsNull()) {
        return 0;
    }
    vi::VRMLBase_IndexedGeometryModifier().Apply (aRoot);
    vi::VRMLBase_UnitCoefficientApplier (aScale).Apply (aRoot);
    return 0;
}
