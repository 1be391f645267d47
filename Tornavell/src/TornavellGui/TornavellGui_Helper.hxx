#ifndef _TornavellGui_Helper_HeaderFile
#define _TornavellGui_Helper_HeaderFile

#include <Base_Macro.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_Box.hxx>
#include <ModelData_RepresentationSelector.hxx>
#include <ModelData_Shape.hxx>
#include <ModelPrs_View3dObject.hxx>

#include <QString>

#include <memory>

class QImage;

namespace velto {

//! Static helpers of the desktop program: text from the core, the names of
//! the unit choosers, the writable data folder, the name of a picked
//! sub-shape and the outline of a bounding box.
class VELTO_EXPORT TornavellGui_Helper
{
public:
    //! Whether a selector picks the B-rep representation.
    static bool IsBRepSelector (const std::shared_ptr<ModelData_RepresentationSelector>& theSelector);

    //! Computes what picking an object shown for a structure-tree shape item
    //! needs: the whole object and, for a B-rep, its faces and edges. Modes
    //! already computed are left as they are.
    static void PrepareSelection (const ModelPrs_View3dObject& theObject, bool theIsBRep);

    static QString ToQString (const Base_UTF16String& theText);

    //! "rad" gives radian (0); any other name degree (1).
    static int ConvertAngleUnits (const QString& theName);
    //! A length unit name to its value; millimetre for an unknown name.
    static int ConvertLengthUnits (const QString& theName);
    //! The unit of a length chooser entry (mm, cm, m, in, ft, yd).
    static QString ConvertLengthUnitsToString (int theIndex);
    //! The unit of an angle chooser entry (deg, rad).
    static QString ConvertAngleUnitsToString (int theIndex);

    //! The application's data folder (created when missing): recent-file
    //! previews and cached news live there. Empty when the platform has none.
    static QString GetPathToWritableFolder();

    //! Writes theImage to thePath in the format its suffix names, whole,
    //! through a temporary file beside it (TornavellLib_OwnFile); false when
    //! it cannot be encoded or written.
    static bool SaveImage (const QImage& theImage, const QString& thePath);

    //! The name the B-rep gives a sub-shape picked in an object shown for a
    //! structure-tree shape item; empty when none is known.
    static QString FindNameByView3dObject (const ModelData_Shape& theShape, const ModelPrs_View3dObject& theObject);

    //! An object outlining a box (a rectangle for a flat box, a segment for
    //! a box flat in two directions); empty for an infinite or point box.
    static ModelPrs_View3dObject RecalculateVisualBndBox (const ModelData_Box& theBox);
};

} // namespace velto

#endif
