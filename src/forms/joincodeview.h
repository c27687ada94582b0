#pragma once
// The join address's QR code, drawn as large as its room allows with whole
// pixels a module, black on white whatever the desktop's colours, so that a
// phone reads it from across a meeting room.

#include "server/joinqr.h"

#include <QWidget>
#include <optional>

class JoinCodeView : public QWidget
{
    Q_OBJECT
public:
    explicit JoinCodeView(QWidget *parent = nullptr);

    void setAddress(const QByteArray &address);
    const std::optional<JoinQr> &code() const { return m_code; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<JoinQr> m_code;
};
