#include <ModelPrs_OCCViewCubeHelper.hxx>

#include <ModelPrs_OCCViewCubeSide.hxx>
#include <ModelPrs_ViewCubeTable.hxx>

#include <iostream>

namespace velto {
namespace internal {

ModelPrs_OCCViewCubeHelper::CubeSideParams ModelPrs_OCCViewCubeHelper::SideParams (ModelPrs_CameraPositionType theSide)
{
    CubeSideParams aParams;
    const double aHalfWidth = ModelPrs_OCCViewCubeSide::DefaultWidth() * 0.5;

    const auto aSide = static_cast<std::uint32_t> (theSide);
    if (aSide >= std::size (ViewCubeTable::Elements)) {
        std::cerr << "ModelPrs_OCCViewCubeHelper::SideParams (ViewCubeElement theSide): invalid cube side" << std::endl;
        return aParams;
    }

    const ViewCubeTable::Element& anElement = ViewCubeTable::Elements[aSide];
    aParams.Vertices.assign (ViewCubeTable::Positions + anElement.First,
                             ViewCubeTable::Positions + anElement.First + anElement.Count);
    aParams.Normals.assign (ViewCubeTable::Normals + anElement.First,
                            ViewCubeTable::Normals + anElement.First + anElement.Count);
    aParams.VertexIndices.assign (ViewCubeTable::Indices + anElement.FirstIndex,
                                  ViewCubeTable::Indices + anElement.FirstIndex + anElement.IndexCount);
    aParams.NormalIndices = aParams.VertexIndices;

    if (aSide < 6) {
        // The label floats just outside the panel so that it is never hidden by it.
        aParams.Label = anElement.Label;
        const double anOffset = aSide < 3 ? aHalfWidth + 0.001 : -aHalfWidth - 0.001;
        const int    anAxis   = static_cast<int> (aSide % 3);
        aParams.LabelPosition[static_cast<size_t> (anAxis)] = anOffset;
    }
    return aParams;
}

} // namespace internal
} // namespace velto
