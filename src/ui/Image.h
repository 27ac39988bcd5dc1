#pragma once
// An image control: a label that reports clicks.
#include <QLabel>
#include <QMouseEvent>

class Image : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit Click();
        QLabel::mouseReleaseEvent(e);
    }
};
