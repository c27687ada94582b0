#pragma once
// The copies field is read-only: only its arrows change it. Up, Down, Page Up
// and Page Down typed into the field go to the arrows, so the keyboard steps
// the value from the field as from the arrows themselves.

class QWidget;
class UpDown;

// The forwarding filter is owned by `field`.
void forwardStepKeys(QWidget *field, UpDown *arrows);
