#ifndef _TornavellGui_MeasurementSavedItem_HeaderFile
#define _TornavellGui_MeasurementSavedItem_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_Shape.hxx>
#include <ModelPrs_View3dDimensionObject.hxx>
#include <ModelPrs_View3dObject.hxx>

#include <QList>
#include <QPair>
#include <QString>

namespace velto {

class TornavellGui_MeasurementManager;

//! A saved measurement of the measurements list: what was measured, on
//! which shapes, and its dimension in the view, which it shows, hides and
//! writes in new units.
class VELTO_EXPORT TornavellGui_MeasurementSavedItem
{
public:
    typedef QPair<ModelData_Shape, ModelPrs_View3dObject> ShapePair;

    TornavellGui_MeasurementSavedItem (TornavellGui_MeasurementManager* theManager, int theMode, double theResult,
                                       double theOtherResult, const QString& theLabel, const QList<ShapePair>& theShapes,
                                       const ModelPrs_View3dDimensionObject& thePresentation);

    int                                   Mode() const { return myMode; }
    double                                Result() const { return myResult; }
    double                                OtherResult() const { return myOtherResult; }
    const QString&                        Label() const { return myLabel; }
    const QList<ShapePair>&               Shapes() const { return myShapes; }
    const ModelPrs_View3dDimensionObject& Presentation() const { return myPresentation; }
    bool                                  isDisplayed() const { return myIsDisplayed; }

    bool isDisplayable() const { return !myPresentation.IsNull(); }
    void setDisplayed (bool theIsDisplayed);
    //! Writes the dimension in that unit (a length or an angle unit by the
    //! mode) and shows it again when it is shown.
    void UpdateUnits (const QString& theUnits);
    //! The dimension leaves the view; the manager shows it again.
    void setSizeOfDimensionShape (int theSize);

private:
    TornavellGui_MeasurementManager* myManager;
    int                              myMode;
    double                           myResult;
    double                           myOtherResult;
    QString                          myLabel;
    bool                             myIsDisplayed;
    QList<ShapePair>                 myShapes;
    ModelPrs_View3dDimensionObject   myPresentation;
};

} // namespace velto

#endif
