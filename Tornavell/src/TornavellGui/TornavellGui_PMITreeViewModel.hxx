#ifndef _TornavellGui_PMITreeViewModel_HeaderFile
#define _TornavellGui_PMITreeViewModel_HeaderFile

#include <Base_Macro.hxx>

#include <QObject>

namespace velto {

//! The tree of the product manufacturing information of the document.
//! QML reads its enumerations through an uncreatable type.
class VELTO_EXPORT TornavellGui_PMITreeViewModel : public QObject
{
    Q_OBJECT

public:
    explicit TornavellGui_PMITreeViewModel (QObject* theParent = nullptr);
    ~TornavellGui_PMITreeViewModel() override;
};

} // namespace velto

#endif
