#ifndef _TornavellGui_VisualizationSettingsItem_HeaderFile
#define _TornavellGui_VisualizationSettingsItem_HeaderFile

#include <TornavellGui_SettingsItem.hxx>

namespace velto {

//! The settings entry "Visualization": the display mesher's values of the
//! library settings on a page of the application's own.
class VELTO_EXPORT TornavellGui_VisualizationSettingsItem : public TornavellGui_SettingsItem
{
    Q_OBJECT

public:
    TornavellGui_VisualizationSettingsItem (const QString& theLabel, QQmlComponent* theComponent, QObject* theParent);
    ~TornavellGui_VisualizationSettingsItem() override;

    void update (QObject* theItem) override;
    void reset (QObject* theItem) override;

    //! The relative precision of a slider index: (i mod 9 + 1) x 10^(i div 9 - 4).
    static double RelativePrecision (int theIndex);
    //! The slider index of a relative precision, within 0 to 26; -1 below 0.0001.
    static int RelativePrecisionIndex (double thePrecision);
};

} // namespace velto

#endif
