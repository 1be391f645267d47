#ifndef _TornavellLib_Helper_HeaderFile
#define _TornavellLib_Helper_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_Point.hxx>

#include <QList>
#include <QString>
#include <QUuid>

#include <vector>

class gp_Trsf;

namespace velto {

class ModelData_BRepRepresentation;
class ModelData_Model;
class ModelData_PolyRepresentation;
class ModelData_Representation;
class ModelData_Shape;

//! Helpers shared by the framework and the desktop application: triangle
//! and face counts, validation properties and their sums, plug-in objects by
//! display name and notification texts.
class VELTO_EXPORT TornavellLib_Helper
{
public:
    //! Volume, area, centroid and triangle count; a negative value is unknown.
    struct VELTO_EXPORT ValidationProperties
    {
        ValidationProperties();

        //! Adds what the other record knows (positive values only); the
        //! centroid becomes the volume-weighted mean.
        ValidationProperties& operator+= (const ValidationProperties& theOther);

        //! The values of a shape computed in its own frame, as it is where
        //! theTrsf places it: the centroid moved, the area by the square of
        //! the placement's scale, the volume by its cube.
        void Place (const gp_Trsf& theTrsf);

        int             myNumberOfTriangles;
        double          mySurfaceArea;
        double          myVolume;
        bool            myHasCentroid;
        ModelData_Point myCentroid;
    };

    //! The faces of the indexed triangle sets of the representation.
    static int GetNumOfTriangles (const ModelData_PolyRepresentation& theRep);
    //! The triangles stored on the faces (nothing is meshed).
    static int GetNumOfTriangles (const ModelData_Shape& theShape);
    static int GetNumOfTriangles (const ModelData_BRepRepresentation& theRep);
    static int GetNumOfTriangles (const ModelData_Representation& theRep);
    //! Over the polygonal representations named exactly theName.
    static int GetNumOfTriangles (const ModelData_Model& theModel, const QString& theName);

    static int GetNumOfFaces (const ModelData_Shape& theShape);
    static int GetNumOfFaces (const ModelData_BRepRepresentation& theRep);

    //! Every polygonal representation of every part occurrence, in visit order.
    static std::vector<ModelData_PolyRepresentation> CollectPolyRepresentations (const ModelData_Model& theModel);

    static ValidationProperties ComputeValidationProperties (const ModelData_Shape& theShape);
    static ValidationProperties ComputeValidationProperties (const ModelData_Representation& theRep);

    //! The first id whose registered display name equals the text.
    static QUuid FindGUID (const QList<QUuid>& theIds, const QString& theText);

    //! The first text, a mail link to the address, the second text.
    static QString NotificationTextWithMail (const QString& theFirst, const QString& theSecond, const QString& theAddress);
};

} // namespace velto

#endif
