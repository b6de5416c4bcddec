#pragma once

#include <QDialog>

namespace kit {

// A dialog the user can resize: it has a size grip, and its layout (set by the subclass) keeps the controls in place
// as it grows. It never shrinks below the size its layout first asked for, so nothing gets clipped.
class ResizableDialog : public QDialog {
    Q_OBJECT
public:
    explicit ResizableDialog(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_minimumFixed = false;
};

} // namespace kit
