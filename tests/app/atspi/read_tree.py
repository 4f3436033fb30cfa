# SPDX-License-Identifier: GPL-3.0-or-later
"""Walks skinview's accessibility tree over AT-SPI, as Orca would, and
presses a button through its action. Exits non-zero, saying what is wrong,
when something a screen reader needs is missing."""

import sys
import time

import pyatspi

SHOWN_FILE = sys.argv[1]


def wait_for(condition, seconds=15):
    end = time.time() + seconds
    while time.time() < end:
        value = condition()
        if value:
            return value
        time.sleep(0.2)
    return None


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == 'skinview':
            return app
    return None


def walk(node, found):
    found.append(node)
    for child in node:
        if child is not None:
            walk(child, found)
    return found


def main():
    app = wait_for(application)
    if app is None:
        return 'skinview never showed on the accessibility bus'
    dialog = wait_for(lambda: next((c for c in app if c.getRoleName() == 'dialog'
                                     and SHOWN_FILE in c.name), None))
    if dialog is None:
        return 'no window named after the picture shown: %s' % [c.name for c in app]
    objects = walk(app, [])
    by_role_name = {(o.getRoleName(), o.name): o for o in objects}
    problems = []
    for wanted in [('push button', 'Zoom 50%'), ('push button', 'Open an image'),
                   ('push button', 'Next page'), ('text', 'Image file'),
                   ('text', 'Go to page'), ('combo box', 'Save format'),
                   ('tree', 'Files'), ('label', 'Image file'), ('image', 'Image'),
                   ('notification', 'skinview')]:
        if wanted not in by_role_name:
            problems.append('missing %s "%s"' % wanted)
    unnamed = [o.getRoleName() for o in objects
               if o.getRoleName() in ('push button', 'text', 'combo box', 'slider') and not o.name]
    if unnamed:
        problems.append('unnamed: %s' % unnamed)
    view = by_role_name.get(('image', 'Image'))
    if view is not None and SHOWN_FILE not in view.description:
        problems.append('the image is described as "%s"' % view.description)
    opener = by_role_name.get(('push button', 'Open an image'))
    if opener is not None and 'Ctrl+O' not in opener.description:
        problems.append('Open does not tell its shortcut: "%s"' % opener.description)

    zoom = by_role_name.get(('push button', 'Zoom 50%'))
    if zoom is not None:
        action = zoom.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if 'Press' not in names:
            problems.append('Zoom 50%% has no press action: %s' % names)
        else:
            action.doAction(names.index('Press'))
            if not wait_for(lambda: '50%' in dialog.name, 10):
                problems.append('pressing Zoom 50%% left the title "%s"' % dialog.name)
    return '; '.join(problems)


if __name__ == '__main__':
    failure = main()
    if failure:
        print(failure)
        sys.exit(1)
    print('the tree reads as a screen reader needs it')
