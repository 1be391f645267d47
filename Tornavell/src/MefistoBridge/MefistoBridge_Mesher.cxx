/*
 * Offers the Mefisto mesher with an absolute and a relative maximum size. ReadSettings fills the
 * fields through the option table and then bounds them, and MeshAlgoFactory turns them into
 * factory parameters.
 */
#include <MefistoBridge_Mesher.hxx>

#include <MeshAlgo_MefistoFactory.hxx>

namespace velto {

MefistoBridge_Mesher::MefistoBridge_Mesher()
    : TornavellMeshLib_PluginMesher ("qrc:/qml/desktop/options/MefistoBridge_MesherOptions.qml"),
      myAbsMaxOn (false),
      myAbsMax (0.001),
      myRelMaxOn (true),
      myRelMax (0.001)
{
    // The page shows the relative maximum in per cent.
    myOptions.Flag ("globabsmaxsizemode", "absMaxSizeMode", myAbsMaxOn)
        .Flag ("globrelmaxsizemode", "relToParentShapeMode", myRelMaxOn)
        .Real ("globabsmaxsize", "absMaxSize", myAbsMax)
        .Real ("globrelmaxsize", "relToParentShape", myRelMax, 100.);
}

QString MefistoBridge_Mesher::DisplayName() const
{
    return QStringLiteral ("Mefisto");
}

void MefistoBridge_Mesher::ReadSettings (QSettings* theSettings)
{
    if (!theSettings) {
        return;
    }
    myOptions.Read (theSettings);
    // Only negative values are replaced, so 0 stays. A NaN passes this test and the next one, and
    // is left to SizeOrOff.
    if (myAbsMax < 0.) {
        myAbsMax = 0.001;
    }
    // The field holds a fraction, so this floor is 1 per cent on the page: 0.005 becomes 0.01.
    if (myRelMax < 0.01) {
        myRelMax = 0.01;
    }
}

internal::Base_MeshAlgoFactory MefistoBridge_Mesher::MeshAlgoFactory() const
{
    MeshAlgo_MefistoFactory aFactory;
    aFactory.SetParameters (MeshAlgo_MefistoFactory::Parameters (
        TornavellMeshLib_Options::SizeOrOff (myAbsMaxOn, myAbsMax, "globabsmaxsize"),
        TornavellMeshLib_Options::SizeOrOff (myRelMaxOn, myRelMax, "globrelmaxsize"), 0.05));
    return aFactory;
}

} // namespace velto
