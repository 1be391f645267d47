// Fuzz target of the VRML 1.0 parser and its conversion into the X3D tree,
// then the two passes the reader runs over that tree: any bytes as the text
// (the header line is a comment to it), read into VRML 1.0 nodes, converted,
// its polygon sets made triangles, then every length scaled. Seeds: face.vrml
// of the shared VRML test data and the VRML 1.0 texts of VRML/fuzz/seeds;
// dictionary: VRML/fuzz/vrml.dict.
//
//   build/fuzz/fuzz/fuzz_VRMLV1Parse -max_len=65536 -dict=VRML/fuzz/vrml.dict -max_total_time=600 <corpus folder>

#include <VRMLBase_IndexedGeometryModifier.hxx>
#include <VRMLBase_UnitCoefficientApplier.hxx>
#include <VRMLV1RM_ConvertorV1ToV2.hxx>
#include <VRMLV1RM_Parser.hxx>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    namespace vi = velto::internal;
    if (theSize == 0) {
        return 0;
    }
    static const float THE_VRMLV1ParseFuzz_Scales[] = { 1000.f, 1.f, 0.001f, 25.4f, -1.f, 0.f, 1e30f, 3.f };
    const float aScale = THE_VRMLV1ParseFuzz_Scales[theSize % 8];

    // A folder that does not exist: texture names resolve against it and
    // never reach the working directory.
    vi::VRMLV1RM_Parser           aParser ("/nonexistent/velto-fuzz/input.wrl");
    vi::VRMLV1RM_Parser::ViewType aView (reinterpret_cast<const char*> (theData), theSize);
    const auto                    aRoot = vi::VRMLV1RM_ConvertorV1ToV2::Convert (aParser.Parse (aView));
    if (aRoot.IsNull()) {
        return 0;
    }
    vi::VRMLBase_IndexedGeometryModifier().Apply (aRoot);
    vi::VRMLBase_UnitCoefficientApplier (aScale).Apply (aRoot);
    return 0;
}
